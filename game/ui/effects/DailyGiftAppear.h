#pragma once
// Staggers the start of the gift tiles' scale effects: each pops in after a random 0..5 x
// 0.03 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SpecialEffectScale;

class DailyGiftAppear : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.03f;
  static constexpr int kMaxSteps = 5;
  std::vector<engine::Ref<SpecialEffectScale>> effectScale;
  void StartEffectAppear();
};
