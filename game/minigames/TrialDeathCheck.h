#pragma once
// A volume that catches a car fallen off a Trial course: the mini-game car entering it is
// put back on the last checkpoint reached.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}
class SmallGameCarTrigger;

class TrialDeathCheck : public engine::Behaviour {
 public:
  // The mini-game car a collider of the PlayerCar layer belongs to, or null.
  static SmallGameCarTrigger* TrialCarOf(const engine::Collider& other);

  void OnTriggerEnter(engine::Collider& other) override;
};
