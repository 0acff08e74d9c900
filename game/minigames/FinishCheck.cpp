/*
 * Raises settlement for each player-car collider that enters; repeats fall away because
 * SmallGameFlow::OnSettlement acts only while Running.
 */
#include "minigames/FinishCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameControl.h"

void FinishCheck::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != LayerManage::PlayerCar()) return;
  SmallGameControl::Implement_OnSmallGameSettlement();
}
