#pragma once
// The finish line of a course, a trigger volume: the mini-game car driving in raises the
// settlement event (the Trial and SafeDriving clocks stop there).
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class FinishCheck : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
