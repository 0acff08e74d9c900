/*
 * Turns the player's switches, upgrade grades and axle choice into values on the drive controller
 * and input smoother, and moves the car. Awake finds the components and, unless IsReadUpgradeData
 * is off, applies the grades; Start applies the axle and switches, and Update then refreshes the
 * anti-roll value from the body speed. The switches are remembered here, so they can be set before
 * a controller is found. Placing the car through SetPosition can stop it and raise
 * OnResetPosition; UseTrailer does neither.
 */
#include "car/CarSetting.h"

#include <algorithm>
#include <string>

#include "car/CarControl.h"
#include "data/Table_UserCar.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GameData.h"
#include "frame/NameTables.h"
#include "frame/GameStartup.h"
#include "input/CarExtremeInputUI.h"

using engine::vec3;

engine::VoidEvent CarSetting::OnResetPosition;

namespace {
const GameResetRegistration g_reset(GameStartupStep::CarSetting, &CarSetting::ResetListeners);
}  // namespace

float CarSetting::GradeValue(float min, float max, int grade) {
  // Grade 1 already lies a tenth of the range above min: with 5 to 10, grade 1 gives 5.5, grade 5
  // gives 7.5 and grade 10 or more gives 10.
  const float t = engine::Mathf::Clamp01(grade * 0.1f);
  return min + t * (max - min);
}

float CarSetting::StabilizerValue(CarStabilizerMode mode, float speed, float previous) {
  switch (mode) {
    case CarStabilizerMode::Normal:
      // The limits are in m/s, about 11.7 and 70 km/h; a speed equal to a limit belongs to the
      // faster band, so 3.25 gives 0.8.
      if (speed < 3.25f) return STAB_OFFROAD;
      if (speed < 19.5f) return STAB_COMFORT;
      return STAB_SPORT;
    case CarStabilizerMode::Offroad: return STAB_OFFROAD;
    case CarStabilizerMode::Comfort: return STAB_COMFORT;
    case CarStabilizerMode::Sport: return STAB_SPORT;
  }
  // Reached only by a value outside the enumeration.
  return previous;
}

void CarSetting::setCarTractionAxleType(CarControl& control, TractionAxleType type) {
  // A balance of 0 is front, 1 is back and 0.5 is both; driving a single axle goes with twice the
  // force factor of driving two.
  switch (type) {
    case TractionAxleType::Front:
      control.tuning.motorForceFactor = 2.f;
      control.tuning.motorBalance = 0.f;
      return;
    case TractionAxleType::Back:
      control.tuning.motorForceFactor = 2.f;
      control.tuning.motorBalance = 1.f;
      return;
    case TractionAxleType::FourDrive:
      control.tuning.motorForceFactor = 1.f;
      control.tuning.motorBalance = 0.5f;
      return;
  }
  engine::Debug::LogWarning("CarSetting: traction axle type " + std::to_string(static_cast<int>(type)) +
                            " is unknown; the motor balance stays " + std::to_string(control.tuning.motorBalance));
}

void CarSetting::setCarABS(bool state) {
  m_autoBrakeMax = state;
  if (auto* c = m_carControl.get()) c->autoBrakeMax = state;
}
void CarSetting::setCarESP(bool state) {
  m_espLevel = state;
  if (auto* c = m_carControl.get()) c->autoSteerMax = state;
}
void CarSetting::setCarTC(bool state) {
  m_autoMotorMax = state;
  if (auto* c = m_carControl.get()) c->autoMotorMax = state;
}

void CarSetting::ApplyGrades(int powerGrade, int controlGrade, int brakeGrade) {
  if (auto* c = m_carControl.get()) {
    c->tuning.motorPerformancePeak = GradeValue(minMotorPerformancePeak, maxMotorPerformancePeak, powerGrade);
    c->tuning.MaxBrakeTorque = GradeValue(minMaxBrakeTorque, maxMaxBrakeTorque, brakeGrade);
  }
  // The control grade goes to the input smoother: with the default range, grade 5 gives 2 + 0.5 x
  // 3 = 3.5.
  if (auto* input = m_carExtremeInputUI.get()) {
    input->steerAngleDeltaSpeed = GradeValue(minSteerAngleDeltaSpeed, maxSteerAngleDeltaSpeed, controlGrade);
  }
}

void CarSetting::InitData() {
  // The current grades take precedence, and the owned-car table is then not consulted.
  if (IsDetectCurrentGrade) {
    ApplyGrades(currentPowerGrade, currentControlGrade, currentBrakeGrade);
    return;
  }
  const auto* row = VantorData::Table_UserCar::QueryRow(GameData::playerCarID);
  if (!row) {
    engine::Debug::LogWarning("CarSetting: no owned-car record for car " + std::to_string(GameData::playerCarID) +
                              "; using grade 1 in every system");
    ApplyGrades(1, 1, 1);
    return;
  }
  ApplyGrades(row->powerGrade, row->controlGrade, row->brakeGrade);
}

void CarSetting::Awake() {
  m_carControl = GetComponent<CarControl>();
  m_carExtremeInputUI = GetComponent<CarExtremeInputUI>();
  if (auto* c = m_carControl.get()) {
    c->autoBrakeMax = m_autoBrakeMax;
    c->autoMotorMax = m_autoMotorMax;
  }
  if (IsReadUpgradeData) InitData();
}

void CarSetting::Start() {
  // A type stored before Start, for instance by CarSetUp::PullData, is the one that takes effect.
  if (auto* c = m_carControl.get()) setCarTractionAxleType(*c, m_tractionAxleType);
  setCarABS(m_autoBrakeMax);
  setCarESP(m_espLevel);
  setCarTC(m_autoMotorMax);
}

void CarSetting::Update() {
  auto* c = m_carControl.get();
  auto* rb = c ? c->body() : nullptr;
  if (!rb) return;
  newStabilizer = StabilizerValue(stabilizerMode, engine::Vector3::Magnitude(rb->velocity()), newStabilizer);
  // Rewritten on each update, so a value set elsewhere lasts only until the next one.
  c->tuning.antiRollFactorSlip = stabilizerFactor * newStabilizer;
}

void CarSetting::SetPosition(engine::Transform* marker, bool resetRigidbody) {
  if (!marker) return;
  const vec3 p = marker->position();
  engine::Debug::Log("Car Setting SetPosition 1:" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                     std::to_string(p.z));
  SetPosition(p, marker->eulerAngles(), resetRigidbody);
}

void CarSetting::SetPosition(const vec3& position, const vec3& euler, bool resetRigidbody) {
  engine::Debug::Log("Car Setting SetPosition 2:" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                     ", " + std::to_string(position.z));
  transform().SetPosition(position);
  transform().SetEulerAngles(euler);
  if (!resetRigidbody) return;
  if (auto* rb = GetComponent<engine::Rigidbody>()) {
    rb->SetVelocity(vec3(0.f));
    rb->SetAngularVelocity(vec3(0.f));
  }
  // Raised only for a reset placement, after the new pose and zero velocities are set, so
  // listeners find the car at its new place.
  OnResetPosition.Raise();
}

namespace {
// The first hit along the ray that is not part of the car's own body.
bool HitBesides(const engine::Rigidbody* own, const vec3& origin, const vec3& direction, float distance, int mask,
                engine::RaycastHit& out) {
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, distance, mask,
                                                                   engine::QueryTriggerInteraction::Ignore)) {
    // With no body given, no hit is skipped.
    if (own && hit.rigidbody == own) continue;
    out = hit;
    return true;
  }
  return false;
}
}  // namespace

void CarSetting::UseTrailer() {
  const vec3 p = transform().position();
  const auto* own = GetComponent<engine::Rigidbody>();
  // The road is found from above the car downwards: a ray from the car itself would start
  // inside the road whenever the car sits a hair below its surface, and see it as a roof.
  engine::RaycastHit road;
  float height = p.y + kRecoveryLift;
  if (HitBesides(own, p + vec3(0.f, kRecoveryProbeAbove, 0.f), -engine::Vector3::up,
                 kRecoveryProbeAbove + kRecoveryProbeBelow, 1 << LayerManage::Ground(), road)) {
    height = road.point.y + kRecoveryLift;
    engine::RaycastHit roof;
    // Starts 5 cm above the road so that the upward ray does not begin on its surface.
    const vec3 floor(p.x, road.point.y + 0.05f, p.z);
    if (HitBesides(own, floor, engine::Vector3::up, kRecoveryRoofReach, detectLayer, roof)) {
      // With the road at 0, a roof at 2.8 gives 2.3, one at 4.5 gives 4 cut to the 3 m lift, and
      // one at 0.3 gives the road height itself rather than a point below it.
      height = std::clamp(roof.point.y - kRecoveryRoofGap, road.point.y, height);
    }
  } else {
    engine::Debug::LogWarning("CarSetting: no road under the car at " + std::to_string(p.x) + ", " +
                              std::to_string(p.y) + ", " + std::to_string(p.z) + "; it is lifted where it is");
  }
  transform().SetPosition(vec3(p.x, height, p.z));
  transform().SetEulerAngles(vec3(0.f, transform().eulerAngles().y, 0.f));
}
