/*
 * Sends the mini-game car back through UseTrailer as soon as it enters the volume.
 */
#include "minigames/TrialDeathCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameCarTrigger.h"

SmallGameCarTrigger* TrialDeathCheck::TrialCarOf(const engine::Collider& other) {
  if (other.gameObject().layer() != LayerManage::PlayerCar()) return nullptr;
  // The collider may sit on a child object of the car, so the component is searched for upwards
  // through the parents.
  return other.gameObject().GetComponentInParent<SmallGameCarTrigger>();
}

void TrialDeathCheck::OnTriggerEnter(engine::Collider& other) {
  if (SmallGameCarTrigger* car = TrialCarOf(other)) car->UseTrailer();
}
