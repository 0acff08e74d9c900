/*
 * Filters trigger hits by layer and spaces sounds out by a time the caller keeps, so each caller
 * has its own hold-off.
 */
#include "audio/SoundTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"

bool SoundTrigger::IsPlayerCar(const engine::Collider& other) {
  return other.gameObject().layer() == LayerManage::PlayerCar();
}

bool SoundTrigger::TakeTurn(float& lastSoundTime) {
  const float now = engine::Time::unscaledTime();
  // A negative time means nothing has sounded yet. A refused arrival leaves the time alone: after
  // a sound at 10.0, 10.4 is refused and 10.6 passes.
  if (lastSoundTime >= 0.f && now - lastSoundTime < kHoldOffSeconds) return false;
  lastSoundTime = now;
  return true;
}
