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

void PullControl(CarControl& c, CarSystemData& d) {
  c.MaxSteerAngle = d.MaxSteerAngle;
  c.MaxMotorTorque = d.MaxMotorTorque;
  c.MaxBrakeTorque = d.MaxBrakeTorque;
  c.motorPerformancePeak = d.motorPerformancePeak;
  c.motorForceFactor = d.motorForceFactor;
  c.brakeForceFactor = d.brakeForceFactor;
  c.sidewaysDriftFriction = d.sidewaysDriftFriction;
  c.frontSidewaysGrip = d.frontSidewaysGrip;
  c.backSidewaysGrip = d.backSidewaysGrip;
  c.forwardWheelFriction = d.forwardWheelFriction;
  c.sideswayWheelFriction = d.sideswayWheelFriction;
  c.MaxStaticFriction = d.MaxStaticFriction;
  c.airDrag = d.airDrag;
  c.frictionDrag = d.frictionDrag;
  d.isMaxSpeedLimit = true;
  c.isMaxSpeedLimit = true;
  c.MaxSpeed = d.MaxSpeed;
  c.MaxSpeedReversing = d.MaxSpeedReversing;
  c.ESPThreshold = d.ESPThreshold;
  c.ESPStrength = d.ESPStrength;
  c.ABSThreshold = d.ABSThreshold;
  c.TCSThreshold = d.TCSThreshold;
  c.TCSStrength = d.TCSStrength;
  c.steerHelperLinearVelStrength = d.steerHelperLinearVelStrength;
  c.steerHelperAngularVelStrength = d.steerHelperAngularVelStrength;
  c.tractionHelperAction = d.tractionHelperAction;
  c.tractionHelperThreshold = d.tractionHelperThreshold;
  c.tractionHelperStrength = d.tractionHelperStrength;
  c.brakeHelperAction = d.brakeHelperAction;
  c.brakeHelperThreshold = d.brakeHelperThreshold;
  c.brakeHelperStrength = d.brakeHelperStrength;
}

void PushControl(const CarControl& c, CarSystemData& d) {
  d.MaxSteerAngle = c.MaxSteerAngle;
  d.MaxMotorTorque = c.MaxMotorTorque;
  d.MaxBrakeTorque = c.MaxBrakeTorque;
  d.motorPerformancePeak = c.motorPerformancePeak;
  d.motorForceFactor = c.motorForceFactor;
  d.brakeForceFactor = c.brakeForceFactor;
  d.sidewaysDriftFriction = c.sidewaysDriftFriction;
  d.frontSidewaysGrip = c.frontSidewaysGrip;
  d.backSidewaysGrip = c.backSidewaysGrip;
  d.forwardWheelFriction = c.forwardWheelFriction;
  d.sideswayWheelFriction = c.sideswayWheelFriction;
  d.MaxStaticFriction = c.MaxStaticFriction;
  d.airDrag = c.airDrag;
  d.frictionDrag = c.frictionDrag;
  d.isMaxSpeedLimit = c.isMaxSpeedLimit;
  d.MaxSpeed = c.MaxSpeed;
  d.MaxSpeedReversing = c.MaxSpeedReversing;
  d.ESPThreshold = c.ESPThreshold;
  d.ESPStrength = c.ESPStrength;
  d.ABSThreshold = c.ABSThreshold;
  d.TCSThreshold = c.TCSThreshold;
  d.TCSStrength = c.TCSStrength;
  d.steerHelperLinearVelStrength = c.steerHelperLinearVelStrength;
  d.steerHelperAngularVelStrength = c.steerHelperAngularVelStrength;
  d.tractionHelperAction = c.tractionHelperAction;
  d.tractionHelperThreshold = c.tractionHelperThreshold;
  d.tractionHelperStrength = c.tractionHelperStrength;
  d.brakeHelperAction = c.brakeHelperAction;
  d.brakeHelperThreshold = c.brakeHelperThreshold;
  d.brakeHelperStrength = c.brakeHelperStrength;
}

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
