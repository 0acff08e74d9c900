#pragma once
// Moves an object along a direction of its own axes for moveTime seconds at sportSpeed
// (a rising "+ 100"); StartMove switches it on first, IsHideAfter switches it off at the end.
#include <limits>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

class SpecialEffectMove : public engine::Behaviour {
 public:
  engine::vec3 moveDirection{0.f};
  float moveTime = 5.f;     // seconds
  float sportSpeed = 10.f;  // units per second along moveDirection
  bool IsHideAfter = false;
  float time = std::numeric_limits<float>::max();  // seconds into the move; idle when past moveTime

  void StartMove();
  bool isRunning() const { return time < moveTime; }
  void Update() override;
};
