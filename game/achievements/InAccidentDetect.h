#pragma once
// Attached to the player car while the first-accident feat is open: the first collision
// with a traffic car records it.
#include "engine/core/Component.h"

class InAccidentDetect : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  // The rule for a collision with an object on the given layer.
  void OnHitLayer(int layer);
};
