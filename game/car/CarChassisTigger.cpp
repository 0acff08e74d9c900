/*
 * Keeps a count of foreign colliders in the volume and holds the controller's traction flag up
 * until the last one leaves.
 */
#include "car/CarChassisTigger.h"

#include "car/CarControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"

void CarChassisTigger::Awake() { m_carControl = engine::Ref<CarControl>(GetComponentInParent<CarControl>()); }

void CarChassisTigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() == LayerManage::PlayerCar()) return;
  ++touching_;
  if (CarControl* control = m_carControl.get()) control->tuning.tractionHelperAction = true;
}

void CarChassisTigger::OnTriggerExit(engine::Collider& other) {
  // With two props inside, the first exit leaves 1 and the flag stays up.
  if (other.gameObject().layer() == LayerManage::PlayerCar() || touching_ == 0) return;
  if (--touching_ > 0) return;
  if (CarControl* control = m_carControl.get()) control->tuning.tractionHelperAction = false;
}
