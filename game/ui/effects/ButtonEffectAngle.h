#pragma once
// A sprite button that turns to toEulerAngles when pressed (at once, from rest) and eases
// back to fromEulerAngles over durationTime when released; it switches itself on for the
// animation and off after it. Without a sprite on its object it switches itself off.
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "ui/effects/UIButtonEffect.h"

namespace engine {
class Sprite;
}

class ButtonEffectAngle : public UIButtonEffect {
 public:
  engine::Ref<engine::Sprite> mSprite;
  engine::vec3 fromEulerAngles{0.f};       // degrees
  engine::vec3 toEulerAngles{0.f, 0.f, -15.f};  // degrees
  float durationTime = 0.5f;  // seconds
  bool statePress = false;
  float time = 1.f;
  bool isRunning = false;

  void Awake() override;
  void OnPressEvent(bool onPress) override;
  void Update() override;

 private:
  void SetAngles(const engine::vec3& angles);
  engine::vec3 angles_{0.f};
};
