/*
 * Drives the interface from script lines by giving UISystem pointer positions and running App
 * frames between them. A touch command checks its arguments, then Touchable finds the widget,
 * refreshes the layout and refuses with a reason when a player's touch would not land. The pointer
 * is then moved by Gesture, taken round an arc by TurnWidget, or left down by PressWidget until
 * ReleaseWidget lifts it. Handlers return false with the reason in e, and RegisterUiScript hands
 * them to ScriptRunner.
 */
#include "engine/ui/UIScript.h"

#include <cmath>
#include <map>

#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
using Args = ScriptRunner::Args;
// One-shot gestures share this id because each lifts it before returning. PressWidget takes ids
// above it, so a tap can run while other widgets are held.
constexpr int kPointer = PointerInput::kFirstScriptPointer;

// An object by path, shown or not (the first root of that name that has the rest).
GameObject* FindAny(const std::string& path) {
  // For "UIRoot/UIMain/btnStart" the root name is "UIRoot" and Find gets "UIMain/btnStart".
  // Without a slash, substr(0, npos) is the whole path and the root object itself is the answer.
  const auto slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (const auto& o : World::Objects()) {
    if (o->transform().parent() || o->name() != rootName || o->IsDestroyPending()) continue;
    if (slash == std::string::npos) return o.get();
    if (Transform* t = o->transform().Find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// The widget at a path, or false with the reason.
bool WidgetArg(const std::string& path, Widget*& out, std::string& e) {
  GameObject* go = FindAny(path);
  if (!go) return e = "no object at " + path, false;
  out = go->GetComponent<Widget>();
  if (!out) return e = path + " has no widget", false;
  return true;
}

// Has to succeed before a handler moves a pointer: it proves that a UISystem exists, which Gesture
// and TurnWidget dereference without a check, and leaves w set.
bool Touchable(const std::string& path, Widget*& w, std::string& e) {
  if (!UISystem::Instance()) return e = "no interface is running", false;
  if (!WidgetArg(path, w, e)) return false;
  UISystem& ui = *UISystem::Instance();
  // The hit test reads the groups gathered last time, so changes made since then would be missed
  // without gathering again.
  ui.Refresh();
  const std::string why = ui.WhyNotTouchable(*w);
  if (!why.empty()) return e = path + " " + why + "; not touched", false;
  return true;
}

bool Seconds(const std::string& text, float& s, std::string& e) {
  return ScriptRunner::ParseSeconds(text, s, e);
}

// Down at a point, the clock for `seconds` (moving by `move` pixels meanwhile), then up.
void Gesture(ScriptRunner& r, const vec2& at, const vec2& move, float seconds) {
  UISystem& ui = *UISystem::Instance();
  ui.SetScriptPointer(kPointer, at, true);
  App::RunFrames(1, r.frameSeconds());
  // Rounds to the nearest whole frame: 0.5 s at 1/60 s per frame gives 30. At least one is kept,
  // so a very short drag still reaches its end point.
  const int frames = std::max(1, static_cast<int>(seconds / r.frameSeconds() + 0.5f));
  vec2 p = at;
  // Zero seconds skips the loop, so a tap is one frame down and one frame up.
  for (int i = 1; i <= frames && seconds > 0.f; ++i) {
    p = at + move * (static_cast<float>(i) / static_cast<float>(frames));
    ui.SetScriptPointer(kPointer, p, true);
    App::RunFrames(1, r.frameSeconds());
  }
  ui.SetScriptPointer(kPointer, at + move, false);
  App::RunFrames(1, r.frameSeconds());
}

bool TapWidget(const Args& a, ScriptRunner& r, std::string& e) {
  Widget* w = nullptr;
  if (!ScriptRunner::ExpectArgs(a, 1, e) || !Touchable(a[0], w, e)) return false;
  // The centre is worked out before any frame runs; the widget is not read again after handlers
  // have had a chance to destroy it.
  Gesture(r, w->screenCenter(), vec2(0.f), 0.f);
  return true;
}

bool HoldWidget(const Args& a, ScriptRunner& r, std::string& e) {
  Widget* w = nullptr;
  float s = 0.f;
  if (!ScriptRunner::ExpectArgs(a, 2, e) || !Seconds(a[1], s, e) || !Touchable(a[0], w, e)) return false;
  Gesture(r, w->screenCenter(), vec2(0.f), s);
  return true;
}

bool DragWidget(const Args& a, ScriptRunner& r, std::string& e) {
  Widget* w = nullptr;
  float dx = 0.f, dy = 0.f, s = 0.f;
  if (!ScriptRunner::ExpectArgs(a, 4, e)) return false;
  constexpr float kMostUnits = 10000.f;  // interface units; far past any screen
  // NaN would slip past the range tests, since comparisons with it are false, hence the isfinite
  // checks.
  if (!ScriptRunner::ParseNumber(a[1], dx) || !ScriptRunner::ParseNumber(a[2], dy) || !std::isfinite(dx) ||
      !std::isfinite(dy) || std::fabs(dx) > kMostUnits || std::fabs(dy) > kMostUnits) {
    return e = "DX and DY are numbers of interface units from -10000 to 10000", false;
  }
  if (!Seconds(a[3], s, e) || !Touchable(a[0], w, e)) return false;
  const UIRoot* root = w->root();
  // Script distances are interface units and pointers use window pixels: DX 50 at 2 pixels per
  // unit moves the pointer 100 pixels.
  Gesture(r, w->screenCenter(), vec2(dx, dy) * (root ? root->pixelsPerUnit() : 1.f), s);
  return true;
}

// Pointers held down by press-widget until release-widget, one per path, so a pedal and
// the steering wheel can be held at once.
std::map<std::string, std::pair<int, vec2>>& HeldPointers() {
  // Outlasts the command, so a later one can lift the pointer. The pair is the pointer id and the
  // pixel it went down at.
  static std::map<std::string, std::pair<int, vec2>> held;
  return held;
}

bool PressWidget(const Args& a, ScriptRunner& r, std::string& e) {
  Widget* w = nullptr;
  if (!ScriptRunner::ExpectArgs(a, 1, e) || !Touchable(a[0], w, e)) return false;
  auto& held = HeldPointers();
  // A second press would overwrite the entry and lose the id needed to lift the first pointer.
  if (held.count(a[0])) return e = a[0] + " is already held", false;
  int id = kPointer + 1;
  // Takes the lowest free id: with kPointer + 1 and kPointer + 3 held, the first pass finds a
  // match and moves on, the second finds none and breaks before ++id, leaving kPointer + 2.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [path, p] : held) taken = taken || p.first == id;
    if (!taken) break;
  }
  held[a[0]] = {id, w->screenCenter()};
  UISystem::Instance()->SetScriptPointer(id, w->screenCenter(), true);
  App::RunFrames(1, r.frameSeconds());
  return true;
}

bool ReleaseWidget(const Args& a, ScriptRunner& r, std::string& e) {
  if (!ScriptRunner::ExpectArgs(a, 1, e)) return false;
  auto& held = HeldPointers();
  auto it = held.find(a[0]);
  if (it == held.end()) return e = a[0] + " is not held (press-widget first)", false;
  // The widget is not looked up again, so a release works even after it was hidden, moved or
  // destroyed. The pointer goes up at the pixel where it went down.
  if (UISystem* ui = UISystem::Instance()) ui->SetScriptPointer(it->second.first, it->second.second, false);
  held.erase(it);
  App::RunFrames(1, r.frameSeconds());
  return true;
}

// Down on the widget's top edge (at 0.4 of its height above the centre), round its centre
// by DEGREES (positive anticlockwise) over SECONDS, then up: a steering wheel turned by hand.
bool TurnWidget(const Args& a, ScriptRunner& r, std::string& e) {
  Widget* w = nullptr;
  float degrees = 0.f, s = 0.f;
  if (!ScriptRunner::ExpectArgs(a, 3, e)) return false;
  if (!ScriptRunner::ParseNumber(a[1], degrees)) return e = "DEGREES is a number: " + a[1], false;
  if (!Seconds(a[2], s, e) || !Touchable(a[0], w, e)) return false;
  UISystem& ui = *UISystem::Instance();
  const vec2 centre = w->screenCenter();
  const float radius = 0.4f * w->screenRect().height;
  auto at = [&](float deg) {
    // The added 90 puts zero at the top: at(0) is centre + (0, radius) and at(90) is centre +
    // (-radius, 0), a quarter turn anticlockwise with y up.
    const float rad = (90.f + deg) * Mathf::Deg2Rad;
    return centre + vec2(std::cos(rad), std::sin(rad)) * radius;
  };
  ui.SetScriptPointer(kPointer, at(0.f), true);
  App::RunFrames(1, r.frameSeconds());
  const int frames = std::max(1, static_cast<int>(s / r.frameSeconds() + 0.5f));
  // Unlike Gesture, this takes at least one step even for zero seconds, so the full turn is seen
  // with the pointer still down.
  for (int i = 1; i <= frames; ++i) {
    ui.SetScriptPointer(kPointer, at(degrees * static_cast<float>(i) / static_cast<float>(frames)), true);
    App::RunFrames(1, r.frameSeconds());
  }
  ui.SetScriptPointer(kPointer, at(degrees), false);
  App::RunFrames(1, r.frameSeconds());
  return true;
}

bool PressBack(const Args& a, ScriptRunner& r, std::string& e) {
  if (!ScriptRunner::ExpectArgs(a, 0, e)) return false;
  Input::SetKey(KeyCode::Escape, true);
  App::RunFrames(1, r.frameSeconds());
  Input::SetKey(KeyCode::Escape, false);
  App::RunFrames(1, r.frameSeconds());
  return true;
}

// What shows: the widget's alpha times every widget's and panel's above it.
float ShownAlpha(const Widget& w) {
  // Multiplied afresh from the tree, because UpdateOutput, which sets a widget's final alpha, does
  // not run without a renderer.
  float alpha = w.alpha();
  for (const Transform* t = w.transform().parent(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (const Widget* above = go.GetComponent<Widget>(); above && above->enabled()) alpha *= above->alpha();
    if (const Panel* p = go.GetComponent<Panel>(); p && p->enabled()) alpha *= p->alpha();
  }
  return alpha;
}

bool PrintWidget(const Args& a, Json& out, std::string& e) {
  Widget* w = nullptr;
  if (a.size() != 1) return e = "expects one object path", false;
  if (!WidgetArg(a[0], w, e)) return false;
  const Selectable* s = w->GetComponent<Selectable>();
  out = Json::object();
  out["path"] = a[0];
  out["active"] = w->gameObject().activeInHierarchy() && w->enabled();
  // With a Selectable on the object this tells whether it can be operated; other widgets report
  // their own switch.
  out["enabled"] = s ? s->interactable() && s->enabled() : w->enabled();
  out["alpha"] = ShownAlpha(*w);
  if (auto* label = dynamic_cast<Label*>(w)) out["text"] = label->text();
  if (auto* sprite = dynamic_cast<Sprite*>(w)) {
    out["sprite"] = sprite->spriteName();
    out["fill"] = sprite->fillAmount();
  }
  if (const auto* toggle = w->GetComponent<Toggle>()) out["value"] = toggle->value();
  if (const auto* slider = w->GetComponent<Slider>()) out["value"] = slider->value();
  if (s) out["focused"] = s->isFocused();
  return true;
}
}  // namespace

void RegisterUiScript() {
  // Each UISystem constructor calls this, so the flag keeps the commands from being registered
  // twice.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("tap-widget", "tap-widget PATH", &TapWidget);
  ScriptRunner::RegisterCommand("hold-widget", "hold-widget PATH SECONDS", &HoldWidget);
  ScriptRunner::RegisterCommand("drag-widget", "drag-widget PATH DX DY SECONDS", &DragWidget);
  ScriptRunner::RegisterCommand("press-widget", "press-widget PATH", &PressWidget);
  ScriptRunner::RegisterCommand("release-widget", "release-widget PATH", &ReleaseWidget);
  ScriptRunner::RegisterCommand("turn-widget", "turn-widget PATH DEGREES SECONDS", &TurnWidget);
  ScriptRunner::RegisterCommand("press-back", "press-back", &PressBack);
  ScriptRunner::RegisterValueWithArgs("widget", "print widget PATH", &PrintWidget);
}

}  // namespace engine
