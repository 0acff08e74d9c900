/*
 * Arms the pair when a collider on the PlayerCar layer enters; entering again changes nothing.
 */
#include "minigames/TrialDeathCheckUp.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"

void TrialDeathCheckUp::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() == LayerManage::PlayerCar()) isDeathCheck = true;
}
