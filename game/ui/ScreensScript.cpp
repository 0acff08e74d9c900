/*
 * Gives scripts two commands that act on the screens and two values that describe them. Each
 * command checks its arguments first, then runs game frames itself, so the script goes on only
 * when they are done. On failure a command puts the message in e and returns false; the comma
 * expressions do both in one statement.
 */
#include "ui/ScreensScript.h"

#include <cstdio>
#include <string>

#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "ui/UILoading.h"
#include "ui/effects/transitions/TransitionControl.h"

namespace {
using engine::ScriptRunner;
constexpr float kDefaultWaitLimit = 10.f;  // seconds

// Lists only the screens in transition, for the time-out message, in the form "UIMain (showing),
// UIMap (hiding)".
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
  // A limit of 0 is accepted: the command then runs no frame and fails at once if a transition is
  // running.
  if (a.size() == 1 && (!ScriptRunner::ParseNumber(a[0], limit) || limit < 0.f))
    return e = "not a duration: " + a[0], false;
  float waited = 0.f;
  // The transitions are tested before the limit, so one that ends in the last allowed frame still
  // counts as success. The time is the sum of frame lengths, not clock time: a limit of 1 s at
  // 0.25 s a frame allows four frames.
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

bool LoadViaLoading(const ScriptRunner::Args& a, ScriptRunner& r, std::string& e) {
  if (a.empty() || a.size() > 2) return e = "usage: load-via-loading SCENE [enter|switch]", false;
  // Scene and type are both checked before LoadScene, so a wrong argument starts no scene change.
  if (!engine::SceneManager::HasScene(a[0])) return e = "no scene " + a[0], false;
  LoadingType type = LoadingType::Enter;
  if (a.size() == 2) {
    if (a[1] == "switch")
      type = LoadingType::Switch;
    else if (a[1] != "enter")
      return e = "loading type is enter or switch, not " + a[1], false;
  }
  UILoading::LoadScene(a[0], type);
  engine::App::RunFrames(1, r.frameSeconds());  // the loading scene comes in at the end of the frame
  return true;
}

engine::Json LoadingJson() {
  const UILoading* loading = UILoading::Instance();
  // Without a loading scene the value is JSON null, not an empty object.
  if (!loading) return engine::Json(nullptr);
  engine::Json j = engine::Json::object();
  j["target"] = UILoading::sceneName;
  j["type"] = UILoading::loadingType == LoadingType::Switch ? "switch" : "enter";
  j["bar"] = loading->sliderValue;
  j["loadStarted"] = loading->operation != nullptr;
  const engine::Label* info = loading->loadingInfo.get();
  const engine::Label* text = loading->loadingText.get();
  // Each loading type has its own label: loadingText for switch, loadingInfo for enter. A missing
  // label gives an empty text.
  j["text"] = UILoading::loadingType == LoadingType::Switch ? (text ? text->text() : "") : (info ? info->text() : "");
  return j;
}

bool RegisterScreensScript() {
  ScriptRunner::RegisterValue("screens", &screens_script::ScreensJson);
  ScriptRunner::RegisterCommand("wait-effects", "wait-effects [MAX_SECONDS]", &WaitEffects);
  ScriptRunner::RegisterCommand("load-via-loading", "load-via-loading SCENE [enter|switch]", &LoadViaLoading);
  ScriptRunner::RegisterValue("loading", &LoadingJson);
  return true;
}
// Exists for its initialiser, which does the registration at program start-up.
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
