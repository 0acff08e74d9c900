#pragma once
// Lets an object float on a small circle of radius floatRange around where it was made (an
// idle bob of an icon), floatSpeed radians per second.
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

class SpecialEffectFloat : public engine::Behaviour {
 public:
  float floatRange = 5.f;  // units
  float floatSpeed = 5.f;  // radians per second
  engine::vec3 originPosition{0.f};
  float angle = 0.f;       // radians, 0..2 pi

  void Awake() override;
  void Update() override;
};
