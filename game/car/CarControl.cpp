/*
 * Turns the driver's inputs into a motor and a brake slip for each wheel, steering angles and body
 * forces. Each physics step splits the inputs over the axles into the shared slips table, lets the
 * stability rule overwrite parts of it, then trims each wheel's pair against its ground contact
 * and leaves the result on the wheel component. Steering angles are computed per frame and reach
 * the colliders in the physics step. A pause stores pose and velocities, and the resume puts them
 * back.
 */
#include "car/CarControl.h"

#include <cmath>
#include <string>

#include "car/CarAntiRollBar.h"
#include "car/CarLights.h"
#include "car/CarWheel.h"
#include "cameras/CarCamera.h"
#include "engine/core/Debug.h"
#include "frame/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "input/CarExtremeInputUI.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::quat;
using engine::vec2;
using engine::vec3;
using W = CarWheelPosition;

// ---------------------------------------------------------------------------------------
// Pure drive rules

void CarControl::setWheelBalance(float balance, float torqueSlip, float& front, float& back) {
  // The favoured axle keeps the full torque while the other fades, so the sum is not constant: 0.5
  // gives both axles 100 %, 0.75 gives the front 50 % and the back 100 %, 1 drives the back alone.
  if (balance >= 0.5f) {
    front = (1.f - balance) * torqueSlip * 2.f;
    back = torqueSlip;
  } else {
    front = torqueSlip;
    back = balance * torqueSlip * 2.f;
  }
}

void CarControl::ComputeAxleSlips() {
  float m = inputMotorTorque * tuning.MaxMotorTorque;
  const float br = inputBrakeTorque * tuning.MaxBrakeTorque;
  if (inputGear == 0) m = 0.f;
  else if (inputGear < 0) m = -m;
  slips.motor = m;
  slips.brake = br;
  setWheelBalance(tuning.motorBalance, m, slips.frontMotor, slips.backMotor);
  setWheelBalance(tuning.brakeBalance, br, slips.frontBrake, slips.backBrake);
  slips[W::FL].motor = slips[W::FR].motor = slips.frontMotor;
  slips[W::BL].motor = slips[W::BR].motor = slips.backMotor;
  slips[W::FL].brake = slips[W::FR].brake = slips.frontBrake;
  slips[W::BL].brake = slips[W::BR].brake = slips.backBrake;
}

// Narrows one wheel's motor and brake request, in place, to what its contact can use. The motor
// request is compared with the ground speed, and the excess is the slip; in the air it passes
// unchanged.
void CarControl::DriveWheelSlips(const WheelGround& ground, float& motorSlip, float& brakeSlip, float handBrake,
                                 AbsState& abs) {
  float peak = ground.peakSlip;
  if (ground.grounded) {
    const float v = ground.groundSpeed;
    const float absM = std::fabs(motorSlip);
    float r;
    if (peak + v <= tuning.MaxMotorTorque) {
      // With a MaxMotorTorque of 60, a request of 30, a ground speed of 20 and a peak of 5, the
      // excess is 10 and traction control cuts it to 5; at a ground speed of 27 the remaining 3
      // pass whole.
      const float e = absM - v;
      if (e < 0.f) {
        r = 0.f;
      } else if (e > peak && autoMotorMax) {
        r = peak;
        outputs_.TCSActive = true;
      } else {
        r = e;
        outputs_.TCSActive = false;
      }
    } else {
      // Near the top speed the drive fades out linearly towards the limit.
      const bool hasLimit = inputGear == -1 || tuning.isMaxSpeedLimit;
      if (hasLimit) {
        const float limit = inputGear == -1 ? tuning.MaxSpeedReversing : tuning.MaxSpeed;
        const float l0 = tuning.MaxMotorTorque - peak;
        // With a MaxMotorTorque of 60, a peak of 5 and a limit of 65, the fade starts at 55, and
        // at 60 the peak is halved to 2.5. The equality test avoids a division by zero.
        const float q = l0 == limit ? 0.f : Clamp01((v - l0) / (limit - l0));
        peak *= 1.f - q;
      }
      r = tuning.MaxMotorTorque > 0.f ? absM * peak / tuning.MaxMotorTorque : 0.f;
    }
    motorSlip = motorSlip < 0.f ? -r : r;
  }
  brakeSlip = std::fmax(brakeSlip, ground.maxSlip * handBrake);
  // Parked on the handbrake, the rear wheels are held as hard as the foot brake can hold
  // them: the curve's maximum slip alone is too weak to lock the big wheels of the heavy
  // cars on a slope, and they would creep downhill.
  if (ground.grounded && ground.groundSpeed < kHandBrakeHoldSpeed) {
    brakeSlip = std::fmax(brakeSlip, tuning.MaxBrakeTorque * handBrake);
  }
  if (handBrake < 0.1f && autoBrakeMax) {
    AntiLock(ground, brakeSlip, abs);
  } else {
    // A pulled handbrake must be able to lock the rear wheels, so the anti-lock is bypassed and
    // its learned hold forgotten.
    abs = AbsState{};
  }
  // Added after the anti-lock so that its cap does not swallow it. It also applies when the car
  // rolls faster than the request, since the motor slip is then zero.
  if (std::fabs(motorSlip) < 0.000001f) brakeSlip += tuning.rollingFrictionSlip * tuning.brakeForceFactor;
}

// Works over several steps through abs: a slipping wheel is let go completely, then braked again
// at a share (hold) of its grip slip, which creeps up until the wheel slips again. A hold of 0
// means no cap is in force.
void CarControl::AntiLock(const WheelGround& ground, float& brakeSlip, AbsState& abs) {
  const float s = ground.grounded ? std::fabs(ground.forwardSlip) : 0.f;
  if (Clamp(brakeSlip, 0.f, 1.f) * s > tuning.ABSThreshold) {
    outputs_.ABSActive = true;  // any wheel released in this step raises the flag
    // Lowered once per release, however many steps it lasts. If kAbsEase were 0.9, the first
    // release would give 0.9 and the second, leaving out the creep between, 0.81.
    if (!abs.releasing) abs.hold = (abs.hold > 0.f ? abs.hold : 1.f) * kAbsEase;
    abs.releasing = true;
    brakeSlip = 0.f;
    return;
  }
  abs.releasing = false;
  if (abs.hold <= 0.f) return;
  abs.hold += kAbsCreep;
  const float cap = abs.hold * ground.gripSlip;
  if (brakeSlip <= cap || !ground.grounded) {
    abs.hold = 0.f;  // the pedal asks for less than the tyre grips: the wheel brakes freely
    return;
  }
  outputs_.ABSActive = true;
  brakeSlip = cap;
}

// Picks wheels to brake from the summed sideways slips of the front (f) and back (b) axle. A
// sliding back with a calm front brakes a back wheel, its side given by the sign of f; a sliding
// front brakes a front wheel by the sign of b. Needs the slips table filled first, as it
// overwrites entries.
void CarControl::ApplyESP(float f, float b) {
  const float t = tuning.ESPThreshold;
  outputs_.overSteering = std::fabs(f) >= t;
  if (std::fabs(b) >= t && std::fabs(f) < t) {
    outputs_.underSteering = true;
    outputs_.ESPActive = true;
    // With MaxBrakeTorque 50, ESPStrength 5 and f = 0.2, the left wheel gets 50 x 0.2 / 5 = 2 and
    // the right one 0.
    slips[W::BL].brake = tuning.MaxBrakeTorque * std::fmax(f, 0.f) / tuning.ESPStrength;
    slips[W::BR].brake = tuning.MaxBrakeTorque * std::fmax(-f, 0.f) / tuning.ESPStrength;
    if (slips[W::BL].brake > 0.f) slips[W::BL].motor = 0.f;
    if (slips[W::BR].brake > 0.f) slips[W::BR].motor = 0.f;
    return;
  }
  outputs_.underSteering = false;
  if (std::fabs(f) >= t) {
    outputs_.ESPActive = true;
    slips[W::FL].brake = tuning.MaxBrakeTorque * std::fmax(-b, 0.f) / tuning.ESPStrength;
    slips[W::FR].brake = tuning.MaxBrakeTorque * std::fmax(b, 0.f) / tuning.ESPStrength;
    if (slips[W::FL].brake > 0.f) slips[W::FL].motor = 0.f;
    if (slips[W::FR].brake > 0.f) slips[W::FR].motor = 0.f;
  } else {
    outputs_.ESPActive = false;
  }
}

// Returns the left and right wheel angles in degrees; a positive s makes the right wheel the inner
// one. The inner wheel takes the capped angle, and the outer follows from cot(outer) = cot(inner)
// + track / wheelbase, so both roll around one turning centre.
vec2 CarControl::AckermannAngles(float s, float maxSteerAngle, float innerCap, float track, float wheelbase) {
  if (wheelbase <= 0.f) return vec2(0.f);
  const float ratio = track / wheelbase;
  const float deg = engine::Mathf::Rad2Deg;
  if (s > 0.f) {
    const float delta = std::fmin(s * maxSteerAngle, innerCap);
    // tan(90 - delta) is cot(delta). With track 1.5, wheelbase 2.5 and delta 30 this is atan(1 /
    // (0.6 + 1.732)), about 23.2 degrees.
    const float outer = std::atan(1.f / (ratio + std::tan((90.f - delta) * engine::Mathf::Deg2Rad))) * deg;
    return vec2(outer, delta);
  }
  if (s < 0.f) {
    const float delta = std::fmax(s * maxSteerAngle, -innerCap);
    const float outer = -std::atan(1.f / (ratio + std::tan((90.f + delta) * engine::Mathf::Deg2Rad))) * deg;
    return vec2(delta, outer);
  }
  return vec2(0.f);
}

// ---------------------------------------------------------------------------------------
// Lifecycle

engine::Rigidbody* CarControl::body() const { return m_rigidbody.get(); }

float CarControl::SpeedKmh() const {
  auto* rb = body();
  return rb ? engine::Vector3::Magnitude(rb->velocity()) * 3.6f : 0.f;
}

void CarControl::Awake() {
  m_rigidbody = GetComponent<engine::Rigidbody>();
  if (!m_rigidbody) engine::Debug::LogError("CarControl: no Rigidbody on " + gameObject().name() + "; the car cannot drive");
  const vec3 p = transform().position();
  engine::Debug::Log("CarControl Awake position: " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                     std::to_string(p.z));
  allWheelColliders = {carWheelFL, carWheelFR, carWheelBL, carWheelBR};
  m_carLights = gameObject().GetComponentInChildren<CarLights>(true);
  m_carCamera = GetComponent<CarCamera>();
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &CarControl::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &CarControl::OnResumeGame);
}

void CarControl::OnEnable() {
  for (auto& w : allWheelColliders) setWheelEnable(w.get(), true);
  auto* rb = body();
  // localPosition is measured from the marker's parent, so the marker has to sit directly under
  // the body for the centre to land on it.
  if (auto* marker = m_centerOfMass.get(); marker && rb) rb->SetCenterOfMass(marker->transform().localPosition());
}

void CarControl::OnDisable() {
  for (auto& w : allWheelColliders) setWheelEnable(w.get(), false);
}

void CarControl::Start() {
  for (auto& w : allWheelColliders) setWheelParameter(w.get());
  setWheelSidewaysForceFactor(carWheelFL.get(), tuning.frontSidewaysGrip);
  setWheelSidewaysForceFactor(carWheelFR.get(), tuning.frontSidewaysGrip);
  setWheelSidewaysForceFactor(carWheelBL.get(), tuning.backSidewaysGrip);
  setWheelSidewaysForceFactor(carWheelBR.get(), tuning.backSidewaysGrip);
  if (auto* rb = body()) rb->SetMaxAngularVelocity(10.f);
}

void CarControl::OnDestroy() {
  onPause_.Reset();
  onResume_.Reset();
}

void CarControl::setWheelEnable(CarWheel* carWheel, bool isEnable) {
  if (carWheel) carWheel->SetEnabled(isEnable);
}

// The curves are passed as pointers into tuning, so tuning must outlive the wheels' use of them;
// the plain numbers are copied and need another call after a change. The peak calculation comes
// last so that it finds the new values in place.
void CarControl::setWheelParameter(CarWheel* w) {
  if (!w) return;
  w->forwardFrictionCurve = &tuning.forwardWheelFriction;
  w->sidewaysFrictionCurve = &tuning.sideswayWheelFriction;
  w->motorForceFactor = tuning.motorForceFactor;
  w->brakeForceFactor = tuning.brakeForceFactor;
  w->sidewaysDriftFriction = tuning.sidewaysDriftFriction;
  w->performancePeak = tuning.motorPerformancePeak;
  w->MaxStaticFriction = tuning.MaxStaticFriction;
  w->CalculationFrictionPeak();
}

void CarControl::setWheelSidewaysForceFactor(CarWheel* w, float factor) {
  if (w) w->sidewaysForceFactor = factor;
}

// ---------------------------------------------------------------------------------------
// Physics step

void CarControl::FixedUpdate() {
  if (!body()) return;
  ComputeAxleSlips();
  if (tractionHelper) TractionHelper();
  if (steeringHelper) SteerHelper();
  if (autoSteerMax) ESP();
  if (tuning.brakeHelperAction) BrakeHelper();
  // Cleared ahead of the four wheels because AntiLock can raise it but does not lower it.
  outputs_.ABSActive = false;
  setWheelTorque(carWheelFL.get(), slips[W::FL].motor, slips[W::FL].brake, 0.f, abs_[0]);
  setWheelTorque(carWheelFR.get(), slips[W::FR].motor, slips[W::FR].brake, 0.f, abs_[1]);
  setWheelTorque(carWheelBL.get(), slips[W::BL].motor, slips[W::BL].brake, inputHandBrakeTorque, abs_[2]);
  setWheelTorque(carWheelBR.get(), slips[W::BR].motor, slips[W::BR].brake, inputHandBrakeTorque, abs_[3]);
  m_maxSteerAngle = tuning.MaxSteerAngle;
  if (auto* w = carWheelFL.get(); w && w->getWheelCollider()) w->getWheelCollider()->SetSteerAngle(outputs_.steerL);
  if (auto* w = carWheelFR.get(); w && w->getWheelCollider()) w->getWheelCollider()->SetSteerAngle(outputs_.steerR);
  ApplyDrag();
}

// Without a collider or a contact the result stays ungrounded, with just the two curve slips
// filled in. It uses the body untested and relies on the check in FixedUpdate.
CarControl::WheelGround CarControl::ReadGround(CarWheel& wheel) const {
  WheelGround g;
  g.peakSlip = wheel.getForwardPeakSlip();
  g.maxSlip = wheel.getForwardMaxSlip();
  auto* collider = wheel.getWheelCollider();
  engine::WheelHit hit;
  if (!collider || !collider->GetGroundHit(hit)) return g;
  g.grounded = true;
  g.forwardSlip = hit.forwardSlip;
  g.gripSlip = CarWheel::GripSlip(*collider, hit.force, engine::Time::fixedDeltaTime());
  const engine::Transform& t = collider->transform();
  const vec3 heading = engine::Quaternion::AngleAxis(collider->steerAngle(), t.up()) * t.forward();
  vec3 contact = body()->GetPointVelocity(hit.point);
  if (hit.collider) {
    // Speed counts relative to what the wheel stands on: at 12 m/s on a platform moving the same
    // way at 10 m/s, the ground speed is 2.
    if (auto* other = hit.collider->attachedRigidbody()) contact -= other->GetPointVelocity(hit.point);
  }
  g.groundSpeed = std::fabs(engine::Vector3::Dot(heading, contact));
  return g;
}

void CarControl::setWheelTorque(CarWheel* carWheel, float m, float br, float hb, AbsState& abs) {
  if (!carWheel) return;
  DriveWheelSlips(ReadGround(*carWheel), m, br, hb, abs);
  carWheel->inputMotorTorqueSlip = m;
  carWheel->inputBrakeTorqueSlip = br;
}

int CarControl::GroundedWheels() const {
  int n = 0;
  for (const auto& w : allWheelColliders) {
    if (auto* wheel = w.get(); wheel && wheel->m_onGround) ++n;
  }
  return n;
}

// Acts only while the belly trigger's flag is up, two or three wheels are grounded and the car is
// slow. The torque scales with the signed gear: reverse pitches the other way, neutral gives none,
// second gear twice the first.
void CarControl::TractionHelper() {
  const int grounded = GroundedWheels();
  auto* rb = body();
  if (grounded < 2 || grounded > 3 || !tuning.tractionHelperAction) return;
  if (engine::Vector3::Magnitude(rb->velocity()) >= tuning.tractionHelperThreshold) return;
  // For a level car this is (0,1,0) x (0,0,1) = (1,0,0), the sideways axis, so the torque pitches
  // the nose.
  const vec3 axis = engine::Vector3::Cross(transform().up(), vec3(0.f, 0.f, 1.f));
  rb->AddRelativeTorque(axis * (tuning.tractionHelperStrength * inputGear * inputMotorTorque * tuning.MaxMotorTorque),
                        engine::ForceMode::Impulse);
}

void CarControl::ESP() {
  float f = 0.f, b = 0.f;
  engine::WheelHit hit;
  auto side = [&hit](CarWheel* w) {
    auto* c = w ? w->getWheelCollider() : nullptr;
    return c && c->GetGroundHit(hit) ? hit.sidewaysSlip : 0.f;
  };
  f = side(carWheelFL.get()) + side(carWheelFR.get());
  b = side(carWheelBL.get()) + side(carWheelBR.get());
  ApplyESP(f, b);
}

// Needs the foot brake and at least three grounded wheels. The whole local velocity is opposed, so
// sideways creep is held too. At strength 5 and a 0.02 s step, a tenth of the speed goes per step;
// a product above 1 would reverse the motion.
void CarControl::BrakeHelper() {
  auto* rb = body();
  if (inputBrakeTorque <= 0.f || GroundedWheels() < 3) return;
  const vec3 local = transform().InverseTransformDirection(rb->velocity());
  if (std::fabs(local.z) >= tuning.brakeHelperThreshold) return;
  // A gentle hold at walking pace: the force takes brakeHelperStrength x dt of the speed
  // each step, so the car settles without overshooting.
  rb->AddRelativeForce(-local * rb->mass() * tuning.brakeHelperStrength, engine::ForceMode::Force);
}

// Sums a drag that grows with the square of the speed and a linear one. They are equal when the
// speed equals frictionDrag: with 30, the linear part dominates below 30 m/s and the square part
// above.
void CarControl::ApplyDrag() {
  auto* rb = body();
  const vec3 v = rb->velocity();
  const float k = tuning.airDrag * 0.5f * 1.29f;
  rb->AddForce(-k * engine::Vector3::Magnitude(v) * v - k * tuning.frictionDrag * v);
}

// ---------------------------------------------------------------------------------------
// Per frame

void CarControl::Update() {
  CalculationSteerAngle();
  UpdateLights();
  if (auto* bar = frontAntiRollBar.get()) bar->AntiRollFactor = tuning.antiRollFactorSlip;
  if (auto* bar = backAntiRollBar.get()) bar->AntiRollFactor = tuning.antiRollFactorSlip;
}

// Track and wheelbase are measured from the wheel positions on each call. If one of the three
// wheels is missing, the last angles stay in force.
void CarControl::CalculationSteerAngle() {
  auto* fl = carWheelFL.get();
  auto* fr = carWheelFR.get();
  auto* br = carWheelBR.get();
  if (!fl || !fr || !br) return;
  const float track = engine::Vector3::Distance(fl->transform().position(), fr->transform().position());
  const float wheelbase = engine::Vector3::Distance(fr->transform().position(), br->transform().position());
  const vec2 angles = AckermannAngles(inputSteerAngle, tuning.MaxSteerAngle, m_maxSteerAngle, track, wheelbase);
  outputs_.steerL = angles.x;
  outputs_.steerR = angles.y;
}

void CarControl::UpdateLights() {
  auto* lights = m_carLights.get();
  if (!lights) return;
  const bool braking = inputBrakeTorque > 0.000001f || inputHandBrakeTorque > 0.000001f;
  if (braking && lights->tailLightsState == CarLightState::OFF) lights->OpenCarTailLights();
  else if (!braking && lights->tailLightsState == CarLightState::ON) lights->CloseCarTailLights();
}

// ---------------------------------------------------------------------------------------
// Pause and the mini-game engine switch

void CarControl::OnPauseGame() {
  if (!gameObject().activeInHierarchy()) return;
  if (auto* input = GetComponent<CarExtremeInputUI>()) input->OnPauseGame();
  if (auto* camera = m_carCamera.get()) camera->OnPauseGame();
  SetEnabled(false);
  if (auto* rb = body()) {
    // Has to be read before the body is zeroed, or OnResumeGame would restore a standstill.
    recordPauseVelocity = rb->velocity();
    recordPauseAngularVelocity = rb->angularVelocity();
    rb->SetVelocity(vec3(0.f));
    rb->SetAngularVelocity(vec3(0.f));
    rb->Sleep();
  }
  originPosition = transform().position();
  originEulerAngles = transform().eulerAngles();
  for (auto& w : allWheelColliders) {
    setWheelEnable(w.get(), false);
    // The wheel components keep their curves; a motor torque left on them would drive the
    // frozen car on, so the drive is taken off and the brakes hold the wheels until they
    // run again (the wheels hand over fresh torques on their first step).
    if (auto* collider = w ? w->getWheelCollider() : nullptr) {
      collider->SetMotorTorque(0.f);
      collider->SetBrakeTorque(CarWheel::SlipToTorque(collider->mass(), collider->radius(), tuning.MaxBrakeTorque * 2.f,
                                                      engine::Time::fixedDeltaTime()));
    }
  }
}

void CarControl::OnResumeGame() {
  if (!gameObject().activeInHierarchy()) return;
  SetEnabled(true);
  transform().SetPosition(originPosition);
  transform().SetEulerAngles(originEulerAngles);
  if (auto* rb = body()) {
    rb->WakeUp();
    rb->SetVelocity(recordPauseVelocity);
    rb->SetAngularVelocity(recordPauseAngularVelocity);
  }
  for (auto& w : allWheelColliders) setWheelEnable(w.get(), true);
  if (auto* camera = m_carCamera.get()) camera->OnResumeGame();
}

void CarControl::OnOpenEngine() {
  if (!gameObject().activeInHierarchy()) return;
  SetEnabled(true);
  if (auto* rb = body()) rb->WakeUp();
}

// Unlike a pause, this stores no velocity or pose, so OnOpenEngine has none to put back.
void CarControl::OnCloseEngine() {
  if (!gameObject().activeInHierarchy()) return;
  SetEnabled(false);
  if (auto* rb = body()) rb->Sleep();
}

// ---------------------------------------------------------------------------------------
// Steering helper: turns the body towards where the front wheels point and bends the
// velocity a little with the heading, so the car follows the steering at speed.

void CarControl::SteerHelper() {
  // Created on the first call. The rotation of velocityDirection doubles as memory: it carries the
  // smoothed direction from one step to the next.
  if (!steeringDirection) {
    auto& s = engine::GameObject::Create("Steering Direction", &transform());
    s.transform().SetLocalPosition(vec3(1.f, 2.f, 0.f));
    s.transform().SetLocalScale(vec3(0.1f, 0.1f, 3.f));
    steeringDirection = &s;
    auto& v = engine::GameObject::Create("Velocity Direction", &transform());
    v.transform().SetLocalPosition(vec3(-1.f, 2.f, 0.f));
    v.transform().SetLocalScale(vec3(0.1f, 0.1f, 3.f));
    velocityDirection = &v;
  }
  engine::WheelHit hit;
  for (const auto& w : allWheelColliders) {
    auto* c = w ? w->getWheelCollider() : nullptr;
    if (!c) return;
    c->GetGroundHit(hit);
    if (engine::Vector3::SqrMagnitude(hit.normal) < 1e-10f) return;
  }
  auto* rb = body();
  const float dt = engine::Time::deltaTime();
  const vec3 localV = transform().InverseTransformDirection(rb->velocity());
  const float yawRate = rb->angularVelocity().y;
  // The yaw rate in degrees divided by 3, faded out below 1 m/s and mirrored in reverse: 1 rad/s
  // at speed gives about 19 degrees.
  const float target = Clamp(yawRate * Clamp(localV.z, -1.f, 1.f) * 57.29578f / 3.f, -45.f, 45.f);
  auto& velT = velocityDirection->transform();
  velT.SetLocalRotation(engine::Quaternion::Slerp(velT.localRotation(),
                                                  engine::Quaternion::AngleAxis(target, engine::Vector3::up), dt * 20.f));
  auto* fl = carWheelFL.get();
  const float steer = fl && fl->getWheelCollider() ? fl->getWheelCollider()->steerAngle() : 0.f;
  const quat steering = engine::Quaternion::AngleAxis(steer, engine::Vector3::up);
  steeringDirection->transform().SetLocalRotation(steering);
  const quat velocity = velT.localRotation();
  float e = 0.f;
  // Nearly equal rotations keep e at 0; otherwise it is their angle in degrees, positive when the
  // wheels point further right than the smoothed direction.
  if (std::fabs(glm::dot(steering, velocity)) <= 0.999999f) {
    e = engine::Quaternion::Angle(steering, velocity);
    if (!(steering.y > velocity.y)) e = -e;
  }
  // Grows linearly to 0.02 at 10 m/s and stays there, with 5 m/s giving 0.01; the next line sets
  // the matching limit for reverse. At a standstill the correction vanishes.
  float f = std::fmin(localV.z / 500.f, 10.f / 500.f);
  if (localV.z < -10.f) f = -0.02f;
  rb->AddRelativeTorque(vec3(0.f, tuning.steerHelperAngularVelStrength * e * f, 0.f),
                        engine::ForceMode::VelocityChange);
  const float yaw = transform().eulerAngles().y;
  const float delta = yaw - oldRotation;
  // Yaw wraps at 360, so a step from 359.5 to 0.5 reads as -359; the test skips such a jump.
  if (std::fabs(delta) < 10.f) {
    // With a strength of 0.5, a body yaw of 2 degrees turns the velocity by 2 x 0.5 x 0.5 = 0.5
    // degrees and keeps its length.
    const float turnDegrees = delta * tuning.steerHelperLinearVelStrength * 0.5f;
    const quat turn = engine::Quaternion::AngleAxis(turnDegrees, engine::Vector3::up);
    rb->SetVelocity(turn * rb->velocity());
  }
  oldRotation = yaw;
}
