/*
 * Works in two stages: commands store requested values, and each frame these are smoothed and
 * handed to the drive controller. HUD calls, keys and the gamepad write the same request fields,
 * so the latest writer wins. The requested pedal is one signed number, which Smooth splits into a
 * forward and a back pedal. setInput then lets UpdateDirection settle the gear, and the gear
 * decides which pedal drives and which one brakes.
 */
#include "input/CarExtremeInputUI.h"

#include <cmath>

#include "car/CarControl.h"
#include "car/CarDamage.h"
#include "car/CarSetting.h"
#include "cameras/CamCarControl.h"
#include "cameras/CamSmoothFollow.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/SmallGameCarTrigger.h"

using engine::Input;
using engine::KeyCode;

engine::KeyCode CarExtremeInputUI::HandBrakeKey() { return KeyCode::Space; }

// Drops the smoothed pedals too, so a new press builds up from zero with nothing left of the
// opposite one. currentBackMotorTorque is not touched because Smooth derives it again from
// backMotorTorque.
void CarExtremeInputUI::SetPedal(float motor) {
  backMotorTorque = 0.f;
  currentForwardMotorTorque = 0.f;
  inputMotorTorque = motor;
}

void CarExtremeInputUI::MoveToFront() { SetPedal(1.f); }

void CarExtremeInputUI::MoveToBack() {
  SetPedal(-1.f);
  // The follow camera dips forward as the car brakes (only while it follows this car).
  CamCarControl* rig = CamCarControl::Instance();
  if (!rig || !m_carControl || rig->car_CarControl.get() != m_carControl.get()) return;
  if (CamSmoothFollow* follow = rig->m_camSmoothFollow.get()) follow->Brake();
}

// The common release for pedals and handbrake, so both requests go; the steering request stays as
// it is.
void CarExtremeInputUI::MoveToNull() {
  SetPedal(0.f);
  inputHandBrakeTorque = 0.f;
}

void CarExtremeInputUI::MoveHandBrake() {
  // Only the request is cleared here; the smoothed pedals fade out through Smooth.
  inputMotorTorque = 0.f;
  inputHandBrakeTorque = 1.f;
}

// In the Trial the mini-game car goes back to its last checkpoint; elsewhere the car set-up
// puts the car back on the road where it is.
void CarExtremeInputUI::UseTrailer() {
  if (auto* trial = GetComponent<SmallGameCarTrigger>()) {
    trial->UseTrailer();
    return;
  }
  if (auto* s = m_carSetting.get()) s->UseTrailer();
}

void CarExtremeInputUI::UseRepair() {
  if (auto* damage = GetComponent<CarDamage>()) damage->UseRepair();
}

void CarExtremeInputUI::OnResetPositionListener() {
  MoveToNull();
  inputSteerAngle = 0.f;
}

void CarExtremeInputUI::OnPauseGame() {
  if (gameObject().activeInHierarchy()) MoveToNull();
}

void CarExtremeInputUI::OnEnable() {
  // The reset event is shared by the whole class, so the subscription is kept in a member that
  // OnDisable can drop; a disabled input then no longer reacts.
  onResetPosition_ = CarSetting::OnResetPosition.Subscribe(this, &CarExtremeInputUI::OnResetPositionListener);
}

void CarExtremeInputUI::OnDisable() {
  onResetPosition_.Reset();
}

float CarExtremeInputUI::SteerTowards(float current, float target, float speed, float dt) {
  // The cosine is 1 at the centre and 0 at full lock, so the factor runs from 1.5 down to 0.5. At
  // speed 2 and a frame of 0.02 s the step is 0.06 at the centre and 0.02 at the lock, and the
  // added 0.5 keeps the wheel from sticking there.
  const float step = speed * dt * (std::cos(current * engine::Mathf::PI / 2.f) + 0.5f);
  return engine::Mathf::MoveTowards(current, target, step);
}

void CarExtremeInputUI::UpdateDirection(Direction& d, float forward, float sideways, float forwardPedal,
                                        float backPedal) {
  // The back pedal is tested last, so it wins when both are pressed.
  auto choose = [&] {
    if (forwardPedal > 0.000001f) d.gear = 1;
    if (backPedal > 0.000001f) d.gear = -1;
  };
  if (forward * forward < GEARSPEEDMIN) {
    if (forward < SPEEDMIN && sideways < SPEEDMIN) {
      // A car at rest loses its gear every frame and gets one back only while a pedal is pressed,
      // so letting go at a standstill leaves it in 0.
      d.gear = 0;
      d.brakeRelease = true;
      choose();
    } else if (d.brakeRelease) {
      choose();
    }
  } else if (d.brakeRelease) {
    const bool pedal = forwardPedal > 0.f || backPedal > 0.f;
    // Covers a car that began to roll without a gear, such as down a slope: either pedal takes the
    // direction of the roll. Rolling forward at 0.5 m/s, the back pedal therefore gives gear 1 and
    // brakes instead of engaging reverse.
    if (forward > 0.f && d.gear <= 0 && pedal) d.gear = 1;
    if (forward < 0.f && d.gear >= 0 && pedal) d.gear = -1;
  }
  // Having a gear closes the choice until the car is at rest again.
  if (d.gear != 0) d.brakeRelease = false;
}

namespace {
// The driving keys: W A S D, and the arrow keys for players who prefer them.
struct DriveKeys {
  KeyCode left, right, forward, back;
};
constexpr DriveKeys kDriveKeys[] = {{KeyCode::A, KeyCode::D, KeyCode::W, KeyCode::S},
                                    {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow}};

// Stretches the travel left outside the zone back to 0..1, so the value starts from 0 at the edge
// without a jump. With a zone of 0.15, an axis at 0.575 gives 0.425 / 0.85 = 0.5, and full travel
// still gives 1.
float DeadZone(float value, float zone) {
  if (std::fabs(value) <= zone) return 0.f;
  return std::copysign((std::fabs(value) - zone) / (1.f - zone), value);
}
}  // namespace

void CarExtremeInputUI::ReadKeys() {
  // Releases first, and a release only lets go of its own command, so rolling from one key
  // to the other in the same frame keeps the new one.
  for (const DriveKeys& k : kDriveKeys) {
    if (Input::GetKeyUp(k.left) && inputSteerAngle < 0.f) inputSteerAngle = 0.f;
    if (Input::GetKeyUp(k.right) && inputSteerAngle > 0.f) inputSteerAngle = 0.f;
    if (Input::GetKeyUp(k.forward) && inputMotorTorque > 0.f) MoveToNull();
    if (Input::GetKeyUp(k.back) && inputMotorTorque < 0.f) MoveToNull();
  }
  if (Input::GetKeyUp(HandBrakeKey()) && inputHandBrakeTorque > 0.f) MoveToNull();
  // Commands fire on the frame a key goes down, so the later press wins while both keys of a pair
  // are held. If both go down in one frame, right beats left and back beats forward.
  for (const DriveKeys& k : kDriveKeys) {
    if (Input::GetKeyDown(k.left)) inputSteerAngle = -1.f;
    if (Input::GetKeyDown(k.right)) inputSteerAngle = 1.f;
    if (Input::GetKeyDown(k.forward)) MoveToFront();
    if (Input::GetKeyDown(k.back)) MoveToBack();
  }
  if (Input::GetKeyDown(HandBrakeKey())) MoveHandBrake();
}

void CarExtremeInputUI::ReadGamepad() {
  if (!Input::gamepadConnected()) return;
  // The left stick steers in proportion; it lets go of the steering only when it returns
  // to the centre, so the keys still steer while the stick rests.
  const float steer = DeadZone(Input::GetAxis(engine::GamepadAxis::LeftX), kStickDeadZone);
  // padSteering_ allows one write of 0 on the frame the stick comes back to the centre.
  if (steer != 0.f || padSteering_) inputSteerAngle = steer;
  padSteering_ = steer != 0.f;
  // The right trigger is the forward pedal, the left one the back pedal, each in proportion.
  const float forward = DeadZone(Input::GetAxis(engine::GamepadAxis::RightTrigger), kTriggerDeadZone);
  const float back = DeadZone(Input::GetAxis(engine::GamepadAxis::LeftTrigger), kTriggerDeadZone);
  // The forward trigger wins when both are pressed.
  const float pedal = forward > 0.f ? forward : -back;
  if (pedal != 0.f && inputHandBrakeTorque == 0.f) {
    // Written directly and not through SetPedal, which would zero the smoothed pedals every frame
    // the trigger is held and keep them from building up.
    inputMotorTorque = pedal;
  } else if (padPedal_ && pedal == 0.f && inputMotorTorque != 0.f) {
    // Reached only on the first frame after the triggers are let go, so resting triggers do not
    // cancel a pedal held by key.
    MoveToNull();
  }
  padPedal_ = pedal != 0.f;
  if (Input::GetKeyDown(kPadHandBrake)) MoveHandBrake();
  if (Input::GetKeyUp(kPadHandBrake) && inputHandBrakeTorque > 0.f) MoveToNull();
}

void CarExtremeInputUI::Smooth(float dt, int gear) {
  currentSteerAngle = SteerTowards(currentSteerAngle, inputSteerAngle, steerAngleDeltaSpeed, dt);
  const float forwardSpeed = gear < 0 ? brakePedalSpeed : motorTorqueSpeed;
  const float backSpeed = gear > 0 ? brakePedalSpeed : motorTorqueSpeed;
  // Both pedals chase the same signed request, and the clamps keep each on its own side of zero.
  // With a request of -1, speed 2 and a frame of 0.02 s, a forward value of 0.02 would step to
  // -0.02 and is held at 0, while a back value of 0 moves to -0.04.
  currentForwardMotorTorque = engine::Mathf::Clamp01(
      engine::Mathf::MoveTowards(currentForwardMotorTorque, inputMotorTorque, forwardSpeed * dt));
  backMotorTorque = engine::Mathf::Clamp(engine::Mathf::MoveTowards(backMotorTorque, inputMotorTorque,
                                                                    backSpeed * dt), -1.f, 0.f);
  currentBackMotorTorque = -backMotorTorque;
}

void CarExtremeInputUI::Update() {
  // The pad is read after the keys, so a deflected stick or a pressed trigger overrides them.
  // Smoothing uses the gear as it stands before setInput updates it, or 0 without a controller.
  ReadKeys();
  ReadGamepad();
  const CarControl* control = m_carControl.get();
  Smooth(engine::Time::deltaTime(), control ? control->inputGear : 0);
  setInput();
}

void CarExtremeInputUI::setInput() {
  auto* control = m_carControl.get();
  auto* rb = control ? control->body() : nullptr;
  if (!rb) return;
  const engine::vec3 v = rb->velocity();
  speedForward = engine::Vector3::Dot(v, transform().forward());
  speedSideways = engine::Vector3::Dot(v, transform().right());
  Direction direction{control->inputGear, m_bBrakeRelease};
  UpdateDirection(direction, speedForward, speedSideways, currentForwardMotorTorque, currentBackMotorTorque);
  m_bBrakeRelease = direction.brakeRelease;
  control->inputGear = direction.gear;
  // Holding the back pedal while rolling forward keeps gear 1, so the pedal goes to the brake.
  // Once the car is at rest the gear turns to -1 and the same pedal becomes the motor, with the
  // forward pedal now braking.
  if (direction.gear >= 0) {
    control->inputMotorTorque = currentForwardMotorTorque;
    control->inputBrakeTorque = currentBackMotorTorque;
  } else {
    control->inputMotorTorque = currentBackMotorTorque;
    control->inputBrakeTorque = currentForwardMotorTorque;
  }
  control->inputSteerAngle = currentSteerAngle;
  control->inputHandBrakeTorque = inputHandBrakeTorque;
}
