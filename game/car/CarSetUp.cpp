/*
 * Carries tuning values between a record and the car's components, skipping any component that is
 * absent. Pulling also keeps a copy in visualData, which pushing later uses as its base.
 * CarSetting::ApplyGrades writes the same steering speed as a pull, so the later of the two wins.
 */
#include "car/CarSetUp.h"

#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "input/CarExtremeInputUI.h"

void CarSetUp::FindBehaviours() {
  m_carControl = GetComponent<CarControl>();
  m_carExtremeInputUI = GetComponent<CarExtremeInputUI>();
  m_carSetting = GetComponent<CarSetting>();
  m_rigidbody = GetComponent<engine::Rigidbody>();
}

void CarSetUp::Awake() {
  FindBehaviours();
  if (carName.empty()) carName = gameObject().name();
}

namespace {

// The drive controller and the record share their CarDriveTuning part; it is copied whole.
void PullControl(CarControl& c, CarSystemData& d) {
  // Written to the caller's record before the copy, so the record and the controller both carry
  // it.
  d.isMaxSpeedLimit = true;  // every car keeps to its top speeds
  static_cast<CarDriveTuning&>(c.tuning) = static_cast<const CarDriveTuning&>(d);
}

void PushControl(const CarControl& c, CarSystemData& d) {
  static_cast<CarDriveTuning&>(d) = static_cast<const CarDriveTuning&>(c.tuning);
}

}  // namespace

void CarSetUp::PullData(CarSystemData* d) {
  if (!d) return;
  // Covers a pull that comes before Awake.
  if (!m_carControl) FindBehaviours();
  if (auto* c = m_carControl.get()) PullControl(*c, *d);
  if (auto* input = m_carExtremeInputUI.get()) {
    input->steerAngleDeltaSpeed = d->steerAngleDeltaSpeed;
    input->motorTorqueSpeed = d->motorTorqueSpeed;
  }
  // Only stored here; CarSetting::Start turns it into motor balance and force factor.
  if (auto* s = m_carSetting.get()) s->m_tractionAxleType = d->m_tractionAxleType;
  visualData = *d;
  if (auto* rb = m_rigidbody.get()) {
    rb->SetMass(d->mass);
    rb->SetDrag(d->Drag);
    rb->SetAngularDrag(d->angularDrag);
  }
}

void CarSetUp::PushData(CarSystemData& d) const {
  // Keeps the skid-mark and smoke values, and those of absent components, as last pulled; live
  // values then overwrite the rest.
  d = visualData;
  if (auto* c = m_carControl.get()) PushControl(*c, d);
  if (auto* input = m_carExtremeInputUI.get()) {
    d.steerAngleDeltaSpeed = input->steerAngleDeltaSpeed;
    d.motorTorqueSpeed = input->motorTorqueSpeed;
  }
  if (auto* s = m_carSetting.get()) d.m_tractionAxleType = s->m_tractionAxleType;
  if (auto* rb = m_rigidbody.get()) {
    d.mass = rb->mass();
    d.Drag = rb->drag();
    d.angularDrag = rb->angularDrag();
  }
}
