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

// The tuning the drive controller and its set-up record share, field by field under the
// same names, copied either way.
template <class From, class To>
void CopyTuning(const From& from, To& to) {
  to.MaxSteerAngle = from.MaxSteerAngle;
  to.MaxMotorTorque = from.MaxMotorTorque;
  to.MaxBrakeTorque = from.MaxBrakeTorque;
  to.motorPerformancePeak = from.motorPerformancePeak;
  to.motorForceFactor = from.motorForceFactor;
  to.brakeForceFactor = from.brakeForceFactor;
  to.sidewaysDriftFriction = from.sidewaysDriftFriction;
  to.frontSidewaysGrip = from.frontSidewaysGrip;
  to.backSidewaysGrip = from.backSidewaysGrip;
  to.forwardWheelFriction = from.forwardWheelFriction;
  to.sideswayWheelFriction = from.sideswayWheelFriction;
  to.MaxStaticFriction = from.MaxStaticFriction;
  to.airDrag = from.airDrag;
  to.frictionDrag = from.frictionDrag;
  to.isMaxSpeedLimit = from.isMaxSpeedLimit;
  to.MaxSpeed = from.MaxSpeed;
  to.MaxSpeedReversing = from.MaxSpeedReversing;
  to.ESPThreshold = from.ESPThreshold;
  to.ESPStrength = from.ESPStrength;
  to.ABSThreshold = from.ABSThreshold;
  to.TCSThreshold = from.TCSThreshold;
  to.TCSStrength = from.TCSStrength;
  to.steerHelperLinearVelStrength = from.steerHelperLinearVelStrength;
  to.steerHelperAngularVelStrength = from.steerHelperAngularVelStrength;
  to.tractionHelperAction = from.tractionHelperAction;
  to.tractionHelperThreshold = from.tractionHelperThreshold;
  to.tractionHelperStrength = from.tractionHelperStrength;
  to.brakeHelperAction = from.brakeHelperAction;
  to.brakeHelperThreshold = from.brakeHelperThreshold;
  to.brakeHelperStrength = from.brakeHelperStrength;
}

void PullControl(CarControl& c, CarSystemData& d) {
  d.isMaxSpeedLimit = true;  // every car keeps to its top speeds
  CopyTuning(d, c);
}

void PushControl(const CarControl& c, CarSystemData& d) { CopyTuning(c, d); }

}  // namespace

void CarSetUp::PullData(CarSystemData* d) {
  if (!d) return;
  if (!m_carControl) FindBehaviours();
  if (auto* c = m_carControl.get()) PullControl(*c, *d);
  if (auto* input = m_carExtremeInputUI.get()) {
    input->steerAngleDeltaSpeed = d->steerAngleDeltaSpeed;
    input->motorTorqueSpeed = d->motorTorqueSpeed;
  }
  if (auto* s = m_carSetting.get()) s->m_tractionAxleType = d->m_tractionAxleType;
  visualData = *d;
  if (auto* rb = m_rigidbody.get()) {
    rb->SetMass(d->mass);
    rb->SetDrag(d->Drag);
    rb->SetAngularDrag(d->angularDrag);
  }
}

void CarSetUp::PushData(CarSystemData& d) const {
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
