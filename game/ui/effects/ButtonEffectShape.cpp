/*
 * Resizes a sprite between two shapes on press and release. OnPressEvent finds the resume point
 * from the current height, and the function given to RunEase works out the size from time itself.
 */
#include "ui/effects/ButtonEffectShape.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

void ButtonEffectShape::Awake() {
  UIButtonEffect::Awake();
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  mSprite = GetComponent<engine::Sprite>();
  if (!mSprite.get()) SetEnabled(false);
}

void ButtonEffectShape::OnPressEvent(bool onPress) {
  engine::Sprite* sprite = mSprite.get();
  if (!sprite) return;
  isPositive = onPress;
  const engine::vec2& start = onPress ? fromShape : toShape;
  const engine::vec2& end = onPress ? toShape : fromShape;
  time = ResumePoint(sprite->height(), start.y, end.y);
  RunEase({&time, &isPositive, &isRunning, &timeSpeed}, [this](float) {
    engine::Sprite* s = mSprite.get();
    if (!s) return;
    // On release time still counts up, so it is mirrored: at time 0.25 t is 0.75, and the default
    // shapes give 92.5 x 37, floored to 92 x 37.
    const float t = isPositive ? time : 1.f - time;  // linear, whatever the curve
    const float k = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    const engine::vec2 size = fromShape + (toShape - fromShape) * k;
    s->SetSize(engine::vec2(std::floor(size.x), std::floor(size.y)));
  });
}
