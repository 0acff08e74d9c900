/*
 * Eases a button's local angles between two rotations, resuming each press or release from the
 * angles last set.
 */
#include "ui/effects/ButtonEffectRotation.h"

#include "engine/core/GameObject.h"

void ButtonEffectRotation::Start() {
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  angles_ = fromRotation;
}

void ButtonEffectRotation::OnPressEvent(bool onPress) {
  isPositive = onPress;
  const engine::vec3& start = onPress ? fromRotation : toRotation;
  const engine::vec3& end = onPress ? toRotation : fromRotation;
  const int axis = MovingAxis(start, end);
  time = ResumePoint(angles_[axis], start[axis], end[axis]);
  // The weight c belongs to toRotation in both directions: 0 gives fromRotation and 1 gives
  // toRotation, so press and release share one function.
  RunEase({&time, &isPositive, &isRuning, &timeSpeed}, [this](float c) {
    angles_ = fromRotation * (1.f - c) + toRotation * c;
    transform().SetLocalEulerAngles(angles_);
  });
}
