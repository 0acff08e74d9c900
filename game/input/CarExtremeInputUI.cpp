#include "input/CarExtremeInputUI.h"

#include <cmath>

#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

using engine::Input;
using engine::KeyCode;

engine::KeyCode CarExtremeInputUI::HandBrakeKey() { return KeyCode::Space; }

void CarExtremeInputUI::MoveToFront() {
  backMotorTorque = 0.f;
  currentForwardMotorTorque = 0.f;
  inputMotorTorque = 1.f;
}

void CarExtremeInputUI::MoveToBack() {
  backMotorTorque = 0.f;
  currentForwardMotorTorque = 0.f;
  inputMotorTorque = -1.f;
}

void CarExtremeInputUI::MoveToNull() {
  backMotorTorque = 0.f;
  currentForwardMotorTorque = 0.f;
  inputMotorTorque = 0.f;
  inputHandBrakeTorque = 0.f;
}

void CarExtremeInputUI::MoveHandBrake() {
  inputMotorTorque = 0.f;
  inputHandBrakeTorque = 1.f;
}

void CarExtremeInputUI::UseTrailer() {
  if (auto* s = m_carSetting.get()) s->UseTrailer();
}

void CarExtremeInputUI::UseRepair() {}

void CarExtremeInputUI::OnResetPositionListener() {
  MoveToNull();
  inputSteerAngle = 0.f;
}

void CarExtremeInputUI::OnPauseGame() {
  if (gameObject().activeInHierarchy()) MoveToNull();
}

void CarExtremeInputUI::OnEnable() {
  CarSetting::RegisterOnResetPositionListener(this, &CarExtremeInputUI::OnResetPositionListener);
}

void CarExtremeInputUI::OnDisable() {
  CarSetting::UnRegisterOnResetPositionListener(this, &CarExtremeInputUI::OnResetPositionListener);
}

float CarExtremeInputUI::SteerTowards(float current, float target, float speed, float dt) {
  const float step = speed * dt * (std::cos(current * engine::Mathf::PI / 2.f) + 0.5f);
  return engine::Mathf::MoveTowards(current, target, step);
}

void CarExtremeInputUI::UpdateDirection(Direction& d, float forward, float sideways, float forwardPedal,
                                        float backPedal) {
  auto choose = [&] {
    if (forwardPedal > 0.000001f) d.gear = 1;
    if (backPedal > 0.000001f) d.gear = -1;
  };
  if (forward * forward < GEARSPEEDMIN) {
    if (forward < SPEEDMIN && sideways < SPEEDMIN) {
      d.gear = 0;
      d.brakeRelease = true;
      choose();
    } else if (d.brakeRelease) {
      choose();
    }
  } else if (d.brakeRelease) {
    const bool pedal = forwardPedal > 0.f || backPedal > 0.f;
    if (forward > 0.f && d.gear <= 0 && pedal) d.gear = 1;
    if (forward < 0.f && d.gear >= 0 && pedal) d.gear = -1;
  }
  if (d.gear != 0) d.brakeRelease = false;
}

void CarExtremeInputUI::ReadKeys() {
  if (Input::GetKeyDown(KeyCode::A)) inputSteerAngle = -1.f;
  if (Input::GetKeyDown(KeyCode::D)) inputSteerAngle = 1.f;
  if (Input::GetKeyUp(KeyCode::A) || Input::GetKeyUp(KeyCode::D)) inputSteerAngle = 0.f;
  if (Input::GetKeyDown(KeyCode::W)) MoveToFront();
  if (Input::GetKeyDown(KeyCode::S)) MoveToBack();
  if (Input::GetKeyUp(KeyCode::W) || Input::GetKeyUp(KeyCode::S)) MoveToNull();
  if (Input::GetKeyDown(HandBrakeKey())) MoveHandBrake();
  if (Input::GetKeyUp(HandBrakeKey())) MoveToNull();
}

void CarExtremeInputUI::Smooth(float dt) {
  currentSteerAngle = SteerTowards(currentSteerAngle, inputSteerAngle, steerAngleDeltaSpeed, dt);
  currentForwardMotorTorque = engine::Mathf::Clamp01(
      engine::Mathf::MoveTowards(currentForwardMotorTorque, inputMotorTorque, motorTorqueSpeed * dt));
  backMotorTorque = engine::Mathf::Clamp(engine::Mathf::MoveTowards(backMotorTorque, inputMotorTorque,
                                                                    motorTorqueSpeed * dt), -1.f, 0.f);
  currentBackMotorTorque = -backMotorTorque;
}

void CarExtremeInputUI::Update() {
  ReadKeys();
  Smooth(engine::Time::deltaTime());
  setInput();
}

void CarExtremeInputUI::setInput() {
  auto* control = m_carControl.get();
  auto* rb = GetComponent<engine::Rigidbody>();
  if (!control || !rb) return;
  const engine::vec3 v = rb->velocity();
  speedForward = engine::Vector3::Dot(v, transform().forward());
  speedSideways = engine::Vector3::Dot(v, transform().right());
  direction_.gear = control->inputGear;
  direction_.brakeRelease = m_bBrakeRelease;
  UpdateDirection(direction_, speedForward, speedSideways, currentForwardMotorTorque, currentBackMotorTorque);
  m_bBrakeRelease = direction_.brakeRelease;
  control->inputGear = direction_.gear;
  if (direction_.gear >= 0) {
    control->inputMotorTorque = currentForwardMotorTorque;
    control->inputBrakeTorque = currentBackMotorTorque;
  } else {
    control->inputMotorTorque = currentBackMotorTorque;
    control->inputBrakeTorque = currentForwardMotorTorque;
  }
  control->inputSteerAngle = currentSteerAngle;
  control->inputHandBrakeTorque = inputHandBrakeTorque;
}
