#pragma once
// Staggers the start of the garage cards' scale and position effects: item k of each list
// comes in after k x 0.04 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SpecialEffectPosition;
class SpecialEffectScale;

class GarageAppear : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.04f;  // seconds between two items
  std::vector<engine::Ref<SpecialEffectPosition>> effectPosition;
  std::vector<engine::Ref<SpecialEffectScale>> effectScale;
  std::vector<engine::Ref<SpecialEffectScale>> effectScalePoints;
  void StartEffectAppear();
};
