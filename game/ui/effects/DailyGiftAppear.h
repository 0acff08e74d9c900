#pragma once
// Staggers the start of its scale effects: the gift tiles pop in at random: each after a random 0..5 x 0.03 s.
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
