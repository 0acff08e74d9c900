#pragma once
// A button that tilts while pressed: as ButtonEffectScale, on the local rotation angles
// (degrees, z-x-y order) from fromRotation to toRotation.
#include "engine/math/Mathf.h"
#include "ui/effects/UIButtonEffect.h"

class ButtonEffectRotation : public UIButtonEffect {
 public:
  engine::vec3 fromRotation{0.f};         // degrees
  engine::vec3 toRotation{0.f, 0.f, 8.f};  // degrees
  float durationTime = 0.1f;  // seconds
  float timeSpeed = 10.f;     // 1 / durationTime (set when it starts)
  float time = 0.f;
  bool isRuning = false;
  bool isPositive = true;

  void Start() override;
  void OnPressEvent(bool onPress) override;

 private:
  engine::vec3 angles_{0.f};  // as last set (read back from the rotation they would wrap)
};
