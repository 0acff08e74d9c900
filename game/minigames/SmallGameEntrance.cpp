/*
 * Counts the player car's colliders in the volume and tells SmallGameFlow about the first one in
 * and the last one out.
 */
#include "minigames/SmallGameEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/SmallGameIndivid.h"

namespace {
bool PlayerCarInFreeDriving(const engine::Collider& other) {
  return other.gameObject().layer() == LayerManage::PlayerCar() &&
         GlobalData::GetGameLevelType() == GameLevelType::Normal;
}
}  // namespace

void SmallGameEntrance::Awake() {
  SmallGameIndivid* individ = GetComponentInParent<SmallGameIndivid>();
  smallGameIndivid = engine::Ref<SmallGameIndivid>(individ);
  if (individ) individ->m_entrance = engine::Ref<SmallGameEntrance>(this);
}

// A count left above 0 would make the next entry return early, without a prompt.
void SmallGameEntrance::OnDisable() { inside_ = 0; }

void SmallGameEntrance::OnTriggerEnter(engine::Collider& other) {
  if (!PlayerCarInFreeDriving(other)) return;
  // For a car with two colliders, the first sees 0 and prompts, the second sees 1 and stops.
  if (inside_++ > 0) return;
  if (SmallGameIndivid* individ = smallGameIndivid.get()) SmallGameFlow::OnEntranceEnter(*individ);
}

void SmallGameEntrance::OnTriggerExit(engine::Collider& other) {
  // The level type is not tested here, so the count still falls after the mode has changed.
  if (other.gameObject().layer() != LayerManage::PlayerCar() || inside_ == 0) return;
  if (--inside_ > 0) return;
  if (SmallGameIndivid* individ = smallGameIndivid.get()) SmallGameFlow::OnEntranceExit(*individ);
}
