/*
 * Adds a small local z turn each frame, scaled by frame time; the direction's value, -1 or 1,
 * gives the sign.
 */
#include "ui/effects/family/Trun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectTrun::Update() {
  const float degrees = trunSpeed * static_cast<float>(static_cast<int>(trunDirection)) * engine::Time::deltaTime();
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(engine::vec3(0.f, 0.f, degrees)));
}
