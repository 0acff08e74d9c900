#include "prefabs/cars/CarModelTuning.h"

#include <array>
#include <cmath>
#include <string>

#include "car/CarWheel.h"
#include "car/CarWheelFriction.h"
#include "engine/core/Debug.h"
#include "engine/physics/WheelCollider.h"

using engine::vec3;

namespace {

// A tyre curve from the grip we want: peakMu is the friction coefficient at the curve's
// extremum, slideShare the sliding value as a share of the extremum value. The wheels
// build the extremum value as grip x 8 and the asymptote value as drift x 6 (curve units),
// and the wheel component reads mu = stiffness x value / K.
CarFrictionCurve CurveFor(float stiffness, float peakMu, float gripRange, float slideShare) {
  CarFrictionCurve c;
  c.grip = peakMu * engine::WheelCollider::kFrictionK / (8.f * stiffness);
  c.gripRange = gripRange;
  c.drift = c.grip * 8.f * slideShare / 6.f;
  // Keeps the sliding value about level as the slip grows past the asymptote: the wheels
  // correct the asymptote with the sideways table at the asymptote value (drift x 6).
  c.driftSlope = CarWheelFriction::GetValue(CarWheelFriction::MCsideways, std::fmin(c.drift * 6.f, 2500.f), 1.f);
  return c;
}

struct Row {
  const char* name;
  float mass;
  vec3 body;
  float clearance;
  vec3 cabin;
  float cabinZ;
  float comY;
  float wheelbase, track, radius, travel;
  float springHz;  // suspension natural frequency
  TractionAxleType axle;
  CarStabilizerMode stabilizer;
  float forwardStiffness, sideStiffness;  // the wheels' per-car curve stiffness factors
  float wheelMass;   // kg per wheel
  float forcePoint;  // m, the wheels' force application point distance
  float forwardMu, sideMu;
  float launchAccel;  // m/s^2 the motor asks of the tyres at grade 1 (below their grip)
  float brakeDecel;   // m/s^2 the brakes ask of the tyres at grade 1
  float steerMin, steerMax;
  float maxSpeed, airDrag, maxSteer;
};

constexpr TractionAxleType RWD = TractionAxleType::Back;
constexpr TractionAxleType AWD = TractionAxleType::FourDrive;
constexpr CarStabilizerMode NORMAL = CarStabilizerMode::Normal;
constexpr CarStabilizerMode SPORT = CarStabilizerMode::Sport;
constexpr CarStabilizerMode COMFORT = CarStabilizerMode::Comfort;
constexpr CarStabilizerMode OFFROAD = CarStabilizerMode::Offroad;

// clang-format off
const std::array<Row, CarModelTuning::kModelCount> kRows = {{
  // name            mass   body(w,h,l)            clr    cabin(w,h,l)          cabZ   comY  wb    trk   r     trav  Hz   axle  stab     fStiff   sStiff   wMass fPoint fMu   sMu   launch brake stMin stMax vMax aDrag steer
  {"CarLykan",       1380, {1.95f,0.50f,4.48f}, 0.12f, {1.55f,0.45f,1.9f}, -0.2f, 0.40f, 2.65f,1.66f,0.34f,0.16f,1.9f, RWD, SPORT,   0.00275f,0.001f, 1.5f,0.1f, 1.20f,0.860f, 3.3f, 6.90f, 2.f, 5.f, 95.f, 0.50f, 40.f},
  {"CarRollsRoyce",  2600, {2.00f,0.75f,5.76f}, 0.16f, {1.70f,0.60f,3.0f}, -0.3f, 0.60f, 3.55f,1.70f,0.38f,0.22f,1.2f, RWD, COMFORT, 0.0018f, 0.00165f, 4.f,0.2f, 1.05f,0.890f, 2.4f, 8.56f, 2.f, 5.f, 65.f, 0.75f, 40.f},
  {"CarHummer",      3000, {2.06f,0.90f,5.17f}, 0.26f, {1.85f,0.75f,2.8f}, -0.3f, 0.85f, 3.12f,1.75f,0.45f,0.30f,1.3f, AWD, OFFROAD, 0.0021f, 0.00175f, 4.5f,0.4f, 1.10f,0.875f, 2.7f, 9.27f, 2.f, 5.f, 45.f, 1.20f, 38.f},
  {"CarDodge",       2040, {1.92f,0.65f,5.00f}, 0.14f, {1.60f,0.50f,2.4f}, -0.3f, 0.50f, 2.95f,1.62f,0.36f,0.18f,1.6f, RWD, NORMAL,  0.0018f, 0.00165f, 3.f,0.36f, 1.15f,1.060f, 3.1f, 9.30f, 2.f, 5.f, 85.f, 0.65f, 42.f},
  {"CarGMC",         2570, {2.05f,0.95f,5.85f}, 0.24f, {1.85f,0.70f,2.5f},  0.4f, 0.80f, 3.60f,1.74f,0.42f,0.28f,1.4f, AWD, NORMAL,  0.0019f, 0.00165f, 5.25f,0.225f, 1.20f,1.086f, 2.9f, 9.90f, 2.f, 5.f, 50.f, 1.10f, 40.f},
  {"CarLamborghini", 1600, {2.03f,0.50f,4.78f}, 0.11f, {1.50f,0.42f,2.0f}, -0.1f, 0.38f, 2.70f,1.70f,0.35f,0.15f,2.0f, AWD, SPORT,   0.0025f, 0.0015f, 2.2f,0.1f, 1.15f,1.080f, 5.6f, 8.74f, 2.f, 5.f, 92.f, 0.50f, 40.f},
  {"CarBentley",     2240, {1.95f,0.65f,4.85f}, 0.14f, {1.60f,0.50f,2.3f}, -0.2f, 0.48f, 2.85f,1.62f,0.36f,0.18f,1.6f, AWD, NORMAL,  0.00165f,0.0015f, 3.2f,0.3f, 1.15f,1.290f, 4.6f, 9.50f, 2.f, 5.f, 88.f, 0.55f, 42.f},
  {"CarPorsche",     1700, {1.90f,0.55f,4.50f}, 0.12f, {1.50f,0.48f,2.0f}, -0.3f, 0.42f, 2.45f,1.58f,0.34f,0.16f,1.9f, AWD, SPORT,   0.0022f, 0.001f, 2.2f,0.1f, 1.20f,1.200f, 6.4f, 9.75f, 2.f, 5.f, 88.f, 0.50f, 42.f},
  {"CarSmallGame",   1500, {1.85f,0.60f,4.30f}, 0.15f, {1.55f,0.50f,2.0f}, -0.2f, 0.45f, 2.60f,1.60f,0.34f,0.18f,1.7f, AWD, NORMAL,  0.0038f, 0.00135f, 3.5f,0.1f,1.10f,1.00f, 4.0f, 8.0f, 3.5f, 3.5f, 60.f, 0.60f, 42.f},
}};
// clang-format on

void SetBrakeRange(CarModelTuning& t, const Row& r);

// The upgrade ranges of the Power and Brake grades, from what the car should ask of its
// tyres at grade 1: the wheel turns a slip s into the force m_w x s / (r^2 x step), so the
// slip for a wanted force per wheel is F r^2 step / m_w. Grade g scales both from the
// minimum (g = 0) to twice the minimum (g = 10); grade 1 gives 1.1 x the minimum.
void SetDriveRanges(CarModelTuning& t, const Row& r) {
  constexpr float step = 0.02f;
  const float wheelMass = r.wheelMass;
  const float r2 = r.radius * r.radius;
  const int driven = r.axle == TractionAxleType::FourDrive ? 4 : 2;
  // Well under what a driven tyre holds once sliding (0.75 of its peak, less the load the
  // axle loses when the car squats), so a launch never spins the wheels away.
  const float grip = 0.55f * r.forwardMu * r.mass * 9.81f / 4.f;
  const float driveForce = std::fmin(r.launchAccel * r.mass / driven, grip);
  const float driveSlip = driveForce * r2 * step / wheelMass;
  // The traction cap is the forward peak slip: 8 x performancePeak x peakSlip / peakValue.
  const CarFrictionCurve& f = t.data.forwardWheelFriction;
  const engine::vec2 peak = CarWheelFriction::GetPeakValue(CarWheelFriction::MCforward, f.grip, f.gripRange, f.drift);
  const float performance1 = driveSlip * peak.y / (8.f * peak.x);
  t.minPerformancePeak = performance1 / 1.1f;
  t.maxPerformancePeak = 2.f * t.minPerformancePeak;
  // ABS lets a tyre braking at its grip (elastic slip: a tenth of the extremum slip) keep its
  // brake and releases only a wheel that starts to lock, also at the top Power grade.
  const float extremumSlipMax = 8.f * t.maxPerformancePeak / peak.y;
  t.data.ABSThreshold = std::fmax(0.25f, 0.12f * extremumSlipMax);
  SetBrakeRange(t, r);
}

// The brakes at grade 1 ask the tyres for the row's deceleration (at most 0.95 of their grip),
// shared between the axles by the load each carries while the car decelerates so: the nose
// dips and the front wheels take weight off the back ones. Both axles then use the same share
// of their grip, and neither locks first.
void SetBrakeRange(CarModelTuning& t, const Row& r) {
  constexpr float step = 0.02f, g = 9.81f;
  const float decel = std::fmin(r.brakeDecel, 0.95f * r.forwardMu * g);
  const float transfer = std::fmin(0.4f, 0.85f * decel * r.comY / (g * r.wheelbase));  // share of the weight moving forward
  const float frontForce = r.mass * decel * (0.5f + transfer) * 0.5f;       // N per front wheel
  const float brakeSlip = frontForce * r.radius * r.radius * step / r.wheelMass;
  t.minBrake = brakeSlip / 1.1f;
  t.maxBrake = 2.f * t.minBrake;
  // Below 0.5 the back wheels get 2 x balance of the front wheels' slip.
  t.brakeBalance = 0.5f * (0.5f - transfer) / (0.5f + transfer);
}

CarModelTuning Build(int id, const Row& r) {
  CarModelTuning t;
  t.modelId = id;
  t.prefabName = r.name;
  t.bodySize = r.body;
  t.groundClearance = r.clearance;
  t.cabinSize = r.cabin;
  t.cabinOffsetZ = r.cabinZ;
  t.centerOfMass = vec3(0.f, r.comY, 0.f);
  t.wheelbase = r.wheelbase;
  t.track = r.track;
  t.wheelRadius = r.radius;
  t.suspensionDistance = r.travel;
  // Quarter-car spring for the wanted natural frequency, damped at about 0.35 of critical.
  const float sprung = r.mass / 4.f;
  const float w = 2.f * engine::Mathf::PI * r.springHz;
  const float k = sprung * w * w;
  const float c = 2.f * 0.35f * std::sqrt(k * sprung);
  t.spring = k / 2.4f;
  t.damper = c / 2.8f;
  t.targetPosition = 0.05f;
  t.axle = r.axle;
  t.stabilizer = r.stabilizer;
  t.antiRollFront = t.antiRollBack = r.mass * 4.f;
  t.minSteerSpeed = r.steerMin;
  t.maxSteerSpeed = r.steerMax;
  t.readUpgradeData = id <= 8;
  t.wheels = {r.wheelMass, r.forwardStiffness, r.sideStiffness, r.forcePoint};
  CarSystemData& d = t.data;
  d.forwardWheelFriction = CurveFor(r.forwardStiffness, r.forwardMu, 5.f, 0.75f);
  SetDriveRanges(t, r);
  d.mass = r.mass;
  d.Drag = 0.01f;
  d.angularDrag = 0.5f;
  d.m_tractionAxleType = r.axle;
  d.MaxSteerAngle = r.maxSteer;
  d.MaxSpeed = r.maxSpeed;
  d.MaxSpeedReversing = 12.f;
  d.airDrag = r.airDrag;
  d.frictionDrag = 2.f;
  d.MaxBrakeTorque = t.minBrake;
  d.motorPerformancePeak = t.minPerformancePeak;
  d.sideswayWheelFriction = CurveFor(r.sideStiffness, r.sideMu, 1.f, 0.75f);
  d.sidewaysDriftFriction = 0.5f;
  d.steerAngleDeltaSpeed = r.steerMin;
  return t;
}

const std::array<CarModelTuning, CarModelTuning::kModelCount>& Table() {
  static const auto table = [] {
    std::array<CarModelTuning, CarModelTuning::kModelCount> out;
    for (int i = 0; i < CarModelTuning::kModelCount; ++i) out[i] = Build(i + 1, kRows[i]);
    return out;
  }();
  return table;
}

}  // namespace

const CarModelTuning& CarModelTuning::ForModel(int modelId) {
  if (modelId < 1 || modelId > kModelCount) {
    engine::Debug::LogError("CarModelTuning: model id " + std::to_string(modelId) + " is unknown; using model 1");
    return Table()[0];
  }
  return Table()[modelId - 1];
}
