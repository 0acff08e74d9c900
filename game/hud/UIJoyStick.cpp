/*
 * Turns a pointer position in pixels into a clamped thumb position and two outputs, and springs
 * the thumb back after release. Movement goes through Place(), which sets thumb and outputs
 * together so that they agree. Dragging needs both stickOn_ and mPressed, so SetStickOn(true) has
 * to come before OnPress(true).
 */
#include "hud/UIJoyStick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

using engine::vec2;

vec2 UIJoyStick::Clamp(vec2 local, float radius, AxisType axis) {
  switch (axis) {
    case AxisType::OnlyX: return vec2(engine::Mathf::Clamp(local.x, -radius, radius), 0.f);
    case AxisType::OnlyY: return vec2(0.f, engine::Mathf::Clamp(local.y, -radius, radius));
    case AxisType::Normal: {
      const float length = glm::length(local);
      // Shortens the offset and keeps its direction: (300, 400) with radius 100 has length 500 and
      // becomes (60, 80).
      return length > radius ? local * (radius / length) : local;
    }
  }
  return local;
}

void UIJoyStick::OnPress(bool pressed) {
  mPressed = pressed;
  if (pressed) {
    springing_ = false;
    OnDrag(pressPixels_);
  } else {
    springing_ = true;
    // A negative threshold means not measured yet; Update() then takes it from the distance at the
    // start of the spring.
    mThreshold = -1.f;
  }
}

void UIJoyStick::OnDrag(vec2 pixels) {
  if (!mPressed || !stickOn_) return;
  const auto* base = GetComponent<engine::Widget>();
  if (!base) return;
  Place(Clamp(base->ScreenToLocal(pixels), ClampRadius, currentAxis));
}

void UIJoyStick::ZeroPosition() {
  springing_ = false;
  Place(targetPosition);
}

void UIJoyStick::OnPointerPress(bool pressed, const engine::PointerEvent& e) {
  if (pressed) pressPixels_ = e.position;
}

void UIJoyStick::OnDrag(const engine::PointerEvent& e) {
  // While the stick is off the place is only noted, so that a later OnPress(true) starts from the
  // newest one.
  if (stickOn_) OnDrag(e.position);
  else pressPixels_ = e.position;
}

void UIJoyStick::SetStickOn(bool on) {
  stickOn_ = on;
  // A press left standing would hold up the spring, as Update() returns while mPressed is set.
  if (!on) mPressed = false;
  springing_ = true;
  mThreshold = -1.f;
}

void UIJoyStick::Update() {
  if (!springing_ || mPressed) return;
  engine::Widget* thumb = target.get();
  if (!thumb) return;
  const vec2 at(thumb->transform().localPosition());
  const float distance = glm::length(at - targetPosition);
  // A thousandth of the starting distance: released 100 units out, the thumb snaps home once it is
  // within 0.1.
  if (mThreshold < 0.f) mThreshold = 0.001f * distance;
  if (distance <= mThreshold) {
    ZeroPosition();
    return;
  }
  // The share follows the frame time, so the spring feels alike at different frame rates: strength
  // 10 and 0.02 s give about 0.18. It stays below 1, so a long frame does not overshoot.
  const float share = 1.f - std::exp(-strength * engine::Time::deltaTime());
  Place(at + (targetPosition - at) * share);
}

void UIJoyStick::Place(vec2 local) {
  if (engine::Widget* thumb = target.get()) thumb->transform().SetLocalPosition(engine::vec3(local, 0.f));
  // ClampRadius must not be zero. A thumb at x 60 with radius 100 reads 0.6.
  joyStickPosX = currentAxis == AxisType::OnlyY ? 0.f : local.x / ClampRadius;
  joyStickPosY = currentAxis == AxisType::OnlyX ? 0.f : local.y / ClampRadius;
}
