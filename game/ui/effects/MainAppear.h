#pragma once
// Staggers the start of its scale effects: the main menu's two rows come in one after another: item k of each after k x 0.05 s.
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
