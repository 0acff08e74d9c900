#pragma once
// A button that shrinks (or grows) while pressed: a press eases the scale from fromScale to
// toScale over durationTime, a release eases it back, and a release half way turns the
// animation round from where it got, so it never jumps.
#include "engine/math/Mathf.h"
#include "ui/effects/UIButtonEffect.h"

class ButtonEffectScale : public UIButtonEffect {
 public:
  engine::vec3 fromScale{1.f};
  engine::vec3 toScale{0.9f};
  float durationTime = 0.1f;  // seconds
  float timeSpeed = 10.f;     // 1 / durationTime (set when it starts)
  float time = 0.f;
  bool isRuning = false;
  bool isPositive = true;     // the running animation is a press

  void Start() override;
  void OnPressEvent(bool onPress) override;
};
