#pragma once
// Staggers the start of the main menu's scale effects: item k of each of the two rows comes
// in after k x 0.05 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SpecialEffectScale;

class MainAppear : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.05f;
  std::vector<engine::Ref<SpecialEffectScale>> effectScale_01;
  std::vector<engine::Ref<SpecialEffectScale>> effectScale_02;
  void StartEffectAppear();
};
