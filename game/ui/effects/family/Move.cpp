/*
 * Slides an object for a set time; StartMove zeroes the clock that lets Update act.
 */
#include "ui/effects/family/Move.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectMove::StartMove() {
  gameObject().SetActive(true);
  time = 0.f;
}

void SpecialEffectMove::Update() {
  if (time >= moveTime) return;
  const float dt = engine::Time::deltaTime();
  time += dt;
  engine::Transform& t = transform();
  // The local rotation turns the direction into the parent's axes, in which the local position is
  // measured.
  t.SetLocalPosition(t.localPosition() + t.localRotation() * (moveDirection * sportSpeed * dt));
  if (time >= moveTime) {
    time = std::numeric_limits<float>::max();
    if (IsHideAfter) gameObject().SetActive(false);
  }
}
