#pragma once
// The upper one of a pair of fall-out volumes: a car passing through it arms the lower one
// (TrialDeathCheckDown), which then puts the car back.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class TrialDeathCheckUp : public engine::Behaviour {
 public:
  bool isDeathCheck = false;  // a car passed through and has not been put back yet

  void OnTriggerEnter(engine::Collider& other) override;
};
