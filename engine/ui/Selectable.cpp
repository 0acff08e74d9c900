/*
 * Turns pointer, hover, focus and submit events into one of four states and gives the target
 * widget that state's look. The event handlers set flags and call the subclass hooks; state()
 * boils the flags down to one state, and Update starts a fade when that differs from shown_, the
 * state last applied. A fade begins at the colour the widget has at that moment, so one cut short
 * goes on without a jump. Enabled selectables also sit in a shared list of raw pointers, which
 * they leave when disabled or destroyed.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}

vec4 Lighten(const vec4& c, float amount) { return vec4(glm::mix(vec3(c), vec3(1.f), amount), c.w); }
vec4 Darken(const vec4& c, float amount) { return vec4(vec3(c) * (1.f - amount), c.w); }
}  // namespace

Selectable::~Selectable() { Unregister(); }

// This is the live list, not a copy: enabling or disabling a selectable while looping over it
// invalidates the loop's iterators.
const std::vector<Selectable*>& Selectable::All() { return Registry(); }

void Selectable::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
  // OnDisable cleared the flags, so the look jumps to the current state instead of fading from a
  // stale one. Before Start the colours may not be known yet.
  if (started_) ApplyLook(true);
}

void Selectable::OnDisable() {
  Unregister();
  pressed_ = hovered_ = submitHeld_ = focused_ = false;
}

void Selectable::Unregister() {
  if (!registered_) return;
  std::erase(Registry(), this);
  registered_ = false;
}

Widget* Selectable::target() const {
  if (Widget* w = target_.get()) return w;
  return GetComponent<Widget>();
}

void Selectable::SetTarget(Widget* widget) { target_ = widget; }

void Selectable::SetColors(const vec4& normal) {
  normalColor = normal;
  hoverColor = Lighten(normal, 0.18f);
  pressedColor = Darken(normal, 0.28f);
  // The dot product is the colour's brightness, so a disabled widget turns grey but a bright one
  // stays lighter. A normal grey of 0.5 gives 0.55 * (0.6 + 0.4 * 0.5) = 0.44, against 0.59 for
  // hover and 0.36 for pressed.
  disabledColor = vec4(vec3(0.55f) * (0.6f + 0.4f * glm::dot(vec3(normal), vec3(0.3f, 0.59f, 0.11f))), normal.w * 0.8f);
  colorsSet_ = true;
  if (started_) ApplyLook(true);
}

void Selectable::SetNormalSprite(std::string name) {
  normalSprite = std::move(name);
  if (started_) ApplyLook(true);
}

void Selectable::Start() {
  started_ = true;
  Widget* w = target();
  if (!colorsSet_) SetColors(w ? w->color() : vec4(1.f));
  if (normalSprite.empty()) {
    if (auto* sprite = dynamic_cast<Sprite*>(w)) normalSprite = sprite->spriteName();
  }
  ApplyLook(true);
}

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) pressed_ = submitHeld_ = false;
  if (started_) ApplyLook(false);
}

Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  // A press that slides off the widget keeps pressed_ but stops looking pressed, and looks pressed
  // again when the pointer comes back.
  if ((pressed_ && hovered_) || submitHeld_) return State::Pressed;
  if (hovered_ || focused_) return State::Hover;
  return State::Normal;
}

vec4 Selectable::ColorOf(State s) const {
  switch (s) {
    case State::Hover: return hoverColor;
    case State::Pressed: return pressedColor;
    case State::Disabled: return disabledColor;
    default: return normalColor;
  }
}

const std::string& Selectable::SpriteOf(State s) const {
  const std::string* name = &normalSprite;
  if (s == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
  if (s == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
  if (s == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
  return *name;
}

void Selectable::ApplyLook(bool instant) {
  Widget* w = target();
  // Stored before the null check, so that without a target Update doesn't come back here every
  // frame for the same state.
  shown_ = state();
  if (!w) return;
  tintFrom_ = w->color();
  tintTime_ = instant || tintDuration <= 0.f ? 1.f : 0.f;
  if (instant) w->SetColor(ColorOf(shown_));
  if (auto* sprite = dynamic_cast<Sprite*>(w); sprite && !SpriteOf(shown_).empty()) sprite->SetSpriteName(SpriteOf(shown_));
}

void Selectable::Update() {
  if (state() != shown_) ApplyLook(false);
  if (tintTime_ < 1.f) {
    // tintTime_ is the share of the fade done: with 0.15 seconds, a frame of 0.03 adds 0.2. It is
    // capped at 1, which ends the fade exactly on the state's colour.
    tintTime_ = std::min(tintTime_ + Time::unscaledDeltaTime() / tintDuration, 1.f);
    if (Widget* w = target()) w->SetColor(glm::mix(tintFrom_, ColorOf(shown_), tintTime_));
  }
  OnUpdate();
}

void Selectable::OnPointerPress(bool pressed, const PointerEvent& e) {
  if (!interactable_ && pressed) return;
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  if (pressed) hovered_ = true;  // a touch has no hover of its own: it is on what it pressed
  OnPressChanged(pressed, e);
}

void Selectable::OnPointerClick(const PointerEvent& e) {
  if (interactable_) OnClicked(e);
}

void Selectable::OnPointerHover(bool over, const PointerEvent& e) {
  if (hovered_ == over) return;
  hovered_ = over;
  OnHoverChanged(over, e);
}

void Selectable::OnSubmit(bool down) {
  // A repeated down is dropped, and so is an up without a held down. Disabling clears submitHeld_,
  // so letting go of the key afterwards doesn't click.
  if (!interactable_ || submitHeld_ == down) return;
  submitHeld_ = down;
  PointerEvent e;
  e.position = e.pressPosition = vec2(0.f);
  OnPressChanged(down, e);
  if (!down) OnClicked(e);
}

void Selectable::SetFocused(bool on) { focused_ = on; }

}  // namespace engine
