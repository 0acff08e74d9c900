#include "ui/ScreensScript.h"

#include <cstdio>
#include <string>

#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "ui/effects/SpecialEffectControl.h"

namespace {
using engine::ScriptRunner;
constexpr float kDefaultWaitLimit = 10.f;  // seconds

std::string RunningScreens() {
  std::string names;
  for (SpecialEffectControl* c : SpecialEffectControl::ActiveScreens()) {
    const auto s = c->state();
    if (s != SpecialEffectControl::State::Showing && s != SpecialEffectControl::State::Hiding) continue;
    if (!names.empty()) names += ", ";
    names += c->screenName() + " (" + SpecialEffectControl::StateName(s) + ")";
  }
  return names;
}

bool WaitEffects(const ScriptRunner::Args& a, ScriptRunner& r, std::string& e) {
  float limit = kDefaultWaitLimit;
  if (a.size() > 1) return e = "usage: wait-effects [MAX_SECONDS]", false;
  if (a.size() == 1 && (!ScriptRunner::ParseNumber(a[0], limit) || limit < 0.f)) return e = "not a duration: " + a[0], false;
  float waited = 0.f;
  while (SpecialEffectControl::AnyTransitionRunning()) {
    if (waited >= limit) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", limit);
      return e = std::string("transitions still running after ") + seconds + " s: " + RunningScreens(), false;
    }
    engine::App::RunFrames(1, r.frameSeconds());
    waited += r.frameSeconds();
  }
  return true;
}

bool RegisterScreensScript() {
  ScriptRunner::RegisterValue("screens", &screens_script::ScreensJson);
  ScriptRunner::RegisterCommand("wait-effects", "wait-effects [MAX_SECONDS]", &WaitEffects);
  return true;
}
const bool g_registered = RegisterScreensScript();
}  // namespace

engine::Json screens_script::ScreensJson() {
  engine::Json list = engine::Json::array();
  for (SpecialEffectControl* c : SpecialEffectControl::ActiveScreens()) {
    engine::Json screen = engine::Json::object();
    screen["name"] = c->screenName();
    screen["state"] = SpecialEffectControl::StateName(c->state());
    list.push_back(std::move(screen));
  }
  return list;
}
