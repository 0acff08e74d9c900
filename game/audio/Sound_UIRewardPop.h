#pragma once
// The pop of a reward appearing: the reward's pop effect calls OnStartPop when it starts
// (its OnStartPop event), and every pop is heard.
#include "engine/core/Component.h"

class Sound_UIRewardPop : public engine::Behaviour {
 public:
  void OnStartPop();
};
