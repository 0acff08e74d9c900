#pragma once
// The lower one of a pair of fall-out volumes: it puts the mini-game car back only while
// its upper partner is armed (the car fell through it), and disarms it. A car that merely
// drives through the lower volume from the side stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "minigames/TrialDeathCheckUp.h"

class TrialDeathCheckDown : public engine::Behaviour {
 public:
  engine::Ref<TrialDeathCheckUp> trialDeathCheckUp;  // the paired upper volume

  void OnTriggerEnter(engine::Collider& other) override;
};
