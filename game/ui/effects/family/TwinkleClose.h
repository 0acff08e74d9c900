#pragma once
// Switches an object on and off every `interval` seconds (a blinking hint).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class SpecialEffectTwinkleClose : public engine::Behaviour {
 public:
  float interval = 0.3f;  // seconds
  float hastime = 0.f;    // seconds since the last switch
  engine::Ref<engine::GameObject> twinkleObject;

  void Update() override;
};
