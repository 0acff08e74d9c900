/*
 * Flips another object's own active flag at each interval; the count stands still while there is
 * no target.
 */
#include "ui/effects/family/TwinkleClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectTwinkleClose::Update() {
  engine::GameObject* target = twinkleObject.get();
  if (!target) return;
  hastime += engine::Time::deltaTime();
  if (hastime < interval) return;
  hastime = 0.f;
  target->SetActive(!target->activeSelf());
}
