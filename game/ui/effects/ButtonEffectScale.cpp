/*
 * Eases a button's local scale between two sizes on press and release.
 */
#include "ui/effects/ButtonEffectScale.h"

#include "engine/core/GameObject.h"

void ButtonEffectScale::Start() { timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f; }

void ButtonEffectScale::OnPressEvent(bool onPress) {
  isPositive = onPress;
  const engine::vec3& start = onPress ? fromScale : toScale;
  const engine::vec3& end = onPress ? toScale : fromScale;
  const int axis = MovingAxis(start, end);
  // The scale is read from the transform on one axis that differs between start and end, which
  // tells how much of the new direction is already done.
  time = ResumePoint(transform().localScale()[axis], start[axis], end[axis]);
  RunEase({&time, &isPositive, &isRuning, &timeSpeed},
          [this](float c) { transform().SetLocalScale(fromScale * (1.f - c) + toScale * c); });
}
