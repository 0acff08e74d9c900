/*
 * Adds up pointer movement into a wheel angle and derives the steering output from it. A press
 * records the centre and the starting position, each drag adds the angle swept since the previous
 * position, and a release lets Update wind the angle back to zero. These changes all go through
 * SetRound, which keeps the angle, the output and the drawn rotation in step.
 */
#include "hud/UISteerWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

using engine::vec2;

float UISteerWheel::SteerOf(float roundValue, float maxSteerAngle) {
  // The dead zone cuts without rescaling, so the output steps at its edge: with a limit of 120, a
  // turn of 4.9 gives 0 and a turn of 5 gives about 0.042.
  if (std::fabs(roundValue) < kDeadZone || maxSteerAngle <= 0.f) return 0.f;
  return roundValue / maxSteerAngle;
}

float UISteerWheel::TurnBy(float roundValue, float maxSteerAngle, vec2 origin, vec2 last, vec2 current) {
  const vec2 lastDir = last - origin, currentDir = current - origin;
  const float lengths = glm::length(lastDir) * glm::length(currentDir);
  float angle = 0.f;
  // A pointer on the centre has no direction; the angle stays 0 and nothing is divided by zero.
  if (lengths >= 1e-15f) {
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float cosine = engine::Mathf::Clamp(glm::dot(lastDir, currentDir) / lengths, -1.f, 1.f);
    angle = std::acos(cosine) * engine::Mathf::Rad2Deg;
  }
  // acos gives only the size of the sweep; the sign of the cross product gives its direction. From
  // (1, 0) to (0, 1) it is +1, so 90 degrees are added, up to the limit.
  const float cross = lastDir.x * currentDir.y - lastDir.y * currentDir.x;
  if (cross > 0.f && roundValue <= maxSteerAngle) return std::min(roundValue + angle, maxSteerAngle);
  if (cross < 0.f && roundValue >= -maxSteerAngle) return std::max(roundValue - angle, -maxSteerAngle);
  return roundValue;
}

void UISteerWheel::OnPress(bool pressed) {
  m_Press = pressed;
  springing_ = !pressed;
}

void UISteerWheel::OnDrag(const vec2& position) {
  currentPos = position;
  // Needs the previous position, so lastPositon is overwritten only afterwards; the other way
  // round each sweep would be 0.
  SetRound(TurnBy(m_RoundValue, MaxSteerAngle, originPosition, lastPositon, position));
  lastPositon = position;
}

void UISteerWheel::OnPointerPress(bool pressed, const engine::PointerEvent& e) {
  // The centre is taken at each press: the HUD moves with the window's shape.
  if (auto* w = GetComponent<engine::Widget>()) originPosition = w->screenCenter();
  if (pressed) lastPositon = e.position;
  OnPress(pressed);
}

void UISteerWheel::OnDrag(const engine::PointerEvent& e) {
  if (m_Press) OnDrag(e.position);
}

void UISteerWheel::OnDisable() {
  m_Press = false;
  springing_ = false;
  SetRound(0.f);
}

void UISteerWheel::Update() {
  if (!springing_ || m_Press) return;
  SetRound(engine::Mathf::MoveTowards(m_RoundValue, 0.f, resetSpeed * engine::Time::deltaTime()));
  if (m_RoundValue == 0.f) springing_ = false;
}

void UISteerWheel::SetRound(float value) {
  m_RoundValue = value;
  steerWheelX = SteerOf(value, MaxSteerAngle);
  transform().SetLocalEulerAngles(engine::vec3(0.f, 0.f, value));
}
