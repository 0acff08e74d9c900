#pragma once
// A sprite button that changes its size while pressed: width and height (whole units) go
// linearly from fromShape to toShape over durationTime, and back on release from where they
// got. Without a sprite on its object it switches itself off.
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "ui/effects/UIButtonEffect.h"

namespace engine {
class Sprite;
}

class ButtonEffectShape : public UIButtonEffect {
 public:
  engine::Ref<engine::Sprite> mSprite;
  engine::vec2 fromShape{100.f, 40.f};  // width, height in units
  engine::vec2 toShape{90.f, 36.f};
  float durationTime = 0.5f;  // seconds
  float time = 1.f;
  float timeSpeed = 2.f;      // 1 / durationTime (set when created)
  bool isRunning = false;
  bool isPositive = true;

  void Awake() override;
  void OnPressEvent(bool onPress) override;
};
