/*
 * Runs one wheel's tyre model on top of the physics engine's wheel component. Awake finds the
 * component and scales its suspension; from then on each FixedUpdate writes fresh friction curves
 * and torques, reads the ground contact, and derives the drift factor and slip ratios that the
 * getters hand out. On the ground, two further passes then adjust the curves for slip and for the
 * surface. The controller must assign both parameter curves and call CalculationFrictionPeak
 * before the peak slips mean anything, because the step only reads the cached peaks. Without a
 * wheel component or either curve, the step does nothing.
 */
#include "car/CarWheel.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using engine::vec3;
using engine::WheelFrictionCurve;

// ---------------------------------------------------------------------------------------
// Pure tyre rules

float CarWheel::GetWheelSlipRatio(float slip, float peakSlip, float maxSlip) {
  // A curve whose peak lies at or past its asymptote has no sliding range: past the peak
  // the ratio counts on from 2, as for a curve whose peak equals its asymptote.
  maxSlip = std::fmax(maxSlip, peakSlip);
  // The magnitude is classified and the sign put back at the end. With peak 2 and maximum 6, a
  // slip of 1 gives 0.5, 4 gives 1.5, 9 gives 5 and -4 gives -1.5.
  const float a = std::fabs(slip);
  float r;
  if (a < peakSlip) {
    r = peakSlip > 0.f ? a / peakSlip : 0.f;
  } else if (a < maxSlip) {
    r = peakSlip == maxSlip ? 1.f : 1.f + engine::Mathf::Clamp01((a - peakSlip) / (maxSlip - peakSlip));
  } else {
    // Joins the range below without a jump: a slip equal to maxSlip gives exactly 2, and from
    // there the ratio grows by 1 per m/s without limit.
    r = a + 2.f - maxSlip;
  }
  return slip < 0.f ? -r : r;
}

float CarWheel::DriftFactor(float slip, float peakSlip, float maxSlip, float driftFriction) {
  // No sliding range (peak at or past the asymptote): the drift factor stays 1.
  const float t = peakSlip >= maxSlip ? 0.f : engine::Mathf::Clamp01((std::fabs(slip) - peakSlip) / (maxSlip - peakSlip));
  // With driftFriction 0.35, peak 2 and maximum 6, a slip of 4 gives t = 0.5 and a factor of
  // 0.675.
  return 1.f + (driftFriction - 1.f) * t;
}

float CarWheel::SlipToTorque(float wheelMass, float radius, float slip, float stepSeconds) {
  // Both values are divisors below, so a zero radius or a zero step yields no torque instead of
  // infinity.
  if (radius <= 0.f || stepSeconds <= 0.f) return 0.f;
  // A 3.5 kg wheel of radius 0.35 m with a slip of 2 m/s and a 0.02 s step gets 7 / 0.007 = 1000 N
  // m.
  return wheelMass * slip / (radius * stepSeconds);
}

// Solves SlipToTorque for the slip: the holding torque is mu * load * r, and multiplying it by r *
// stepSeconds / mass gives r squared in the result. An unloaded wheel holds nothing and returns 0.
float CarWheel::GripSlip(const engine::WheelCollider& wheel, float load, float stepSeconds) {
  if (wheel.mass() <= 0.f || load <= 0.f) return 0.f;
  const engine::WheelFrictionCurve& curve = wheel.forwardFriction();
  const float mu = curve.stiffness * curve.PeakValue() / engine::WheelCollider::kFrictionK;
  const float r = wheel.radius();
  return mu * load * r * r * stepSeconds / wheel.mass();
}

// Takes the reference value out of the step scale, looks up its coefficient times slip, moves that
// target by valueFactor, then inverts the table at absSlip and scales back. With factor 1,
// reference slip 2 and value 50, the base is 0.555 * 2 = 1.11; at absSlip 1 and valueFactor 0 the
// result is about 101.4, so half the slip needs roughly twice the parameter.
float CarWheel::GetFixedSlope(float deltaTimeFactor, float absSlip, float asymSlip, float asymValue,
                              float valueFactor) {
  // The factor is a divisor in the lookup; without a positive one the reference value comes back
  // unchanged.
  if (deltaTimeFactor <= 0.f) return asymValue;
  const auto& table = CarWheelFriction::MCsideways;
  const float base = CarWheelFriction::GetValue(table, asymValue / deltaTimeFactor, asymSlip);
  const float target = base + (absSlip - asymSlip) * valueFactor;
  return CarWheelFriction::GetSlope(table, absSlip, target) * deltaTimeFactor;
}

// The two slips scale separately, so a narrow gripRange can put the extremum past the asymptote:
// with k = 1 and slip factors 8 and 6, a gripRange of 0.2 gives 8 against 7.2. The slip rules
// above treat such a curve as having no sliding range.
WheelFrictionCurve CarWheel::BuildCurve(const CarFrictionCurve& c, float k, float deltaTimeFactor, float stiffness,
                                        float asySlipFac, float asyValueFac, float extSlipFac, float extValueFac) {
  WheelFrictionCurve curve;
  curve.extremumSlip = k * extSlipFac;
  curve.extremumValue = c.grip * deltaTimeFactor * extValueFac;
  curve.asymptoteSlip = (c.gripRange + 1.f) * k * asySlipFac;
  curve.asymptoteValue = c.drift * deltaTimeFactor * asyValueFac;
  curve.stiffness = stiffness;
  return curve;
}

// ---------------------------------------------------------------------------------------
// Set-up

void CarWheel::SetCarFactor(const CarWheelFactors& f) {
  // The stiffness factors need no push to the component, since the next FixedUpdate builds its
  // curves from them. Before Awake the reference is still empty, so the values are only stored
  // here and Awake applies them.
  m_wheelMass = f.wheelMass;
  forwardStinessFac = f.forwardStiffness;
  sideStinessFac = f.sideStiffness;
  forceAppPointDisSet = f.forcePoint.has_value();
  if (f.forcePoint) forceAppPointDis = *f.forcePoint;
  // Handed after the wheel woke (a car built outside a construction batch): the component
  // takes the values now.
  if (auto* wheel = m_wheelCollider.get()) {
    wheel->SetMass(m_wheelMass);
    if (forceAppPointDisSet) wheel->SetForceAppPointDistance(forceAppPointDis);
  }
}

void CarWheel::Awake() {
  m_wheelCollider = GetComponent<engine::WheelCollider>();
  auto* wheel = m_wheelCollider.get();
  // The reference stays empty after this return, and the other methods test it before use.
  if (!wheel) {
    engine::Debug::LogError("CarWheel: no WheelCollider on " + gameObject().name() + "; the wheel does nothing");
    return;
  }
  wheel->SetMass(m_wheelMass);
  if (forceAppPointDisSet) wheel->SetForceAppPointDistance(forceAppPointDis);
  m_rigidbody = wheel->attachedRigidbody();
  auto spring = wheel->suspensionSpring();
  // These multiply the values the component already has, so they must be applied once per wheel; a
  // second pass would turn a spring factor of 2.4 into 5.76.
  spring.spring *= sprintFactor;
  spring.damper *= damperFactor;
  spring.targetPosition *= targetPosFactor;
  wheel->SetSuspensionSpring(spring);
}

// ---------------------------------------------------------------------------------------
// Controller interface

void CarWheel::CalculationFrictionPeak() {
  // Call this again whenever grip, gripRange or drift changes, since nothing else refreshes the
  // peaks. They are expressed with the extremum at slip 1, which is why users multiply x by the
  // curve's extremumSlip. A missing curve leaves its previous peak in place.
  if (forwardFrictionCurve) {
    const auto& c = *forwardFrictionCurve;
    m_forwardFrictionPeak = CarWheelFriction::GetPeakValue(CarWheelFriction::MCforward, c.grip, c.gripRange, c.drift);
  }
  if (sidewaysFrictionCurve) {
    const auto& c = *sidewaysFrictionCurve;
    m_sidewaysFrictionPeak = CarWheelFriction::GetPeakValue(CarWheelFriction::MCsideways, c.grip, c.gripRange, c.drift);
  }
}

// Scales the cached relative peak by the extremum slip the component holds now, so the answer
// follows the curve set in the latest step; 0 without a component.
float CarWheel::getForwardPeakSlip() const {
  auto* w = m_wheelCollider.get();
  return w ? w->forwardFriction().extremumSlip * m_forwardFrictionPeak.x : 0.f;
}
float CarWheel::getSidewaysPeakSlip() const {
  auto* w = m_wheelCollider.get();
  return w ? w->sidewaysFriction().extremumSlip * m_sidewaysFrictionPeak.x : 0.f;
}
float CarWheel::getForwardMaxSlip() const {
  auto* w = m_wheelCollider.get();
  return w ? w->forwardFriction().asymptoteSlip : 0.f;
}
float CarWheel::getSidewaysMaxSlip() const {
  auto* w = m_wheelCollider.get();
  return w ? w->sidewaysFriction().asymptoteSlip : 0.f;
}

// ---------------------------------------------------------------------------------------
// Per physics step

WheelFrictionCurve CarWheel::BuildForwardCurve() const {
  // A higher peak value shrinks the slip scale: performancePeak 5 over a peak value of 2 gives k =
  // 2.5, and a forwardExtSlipFac of 8 puts the extremum at slip 20. A zero peak value counts as 1
  // to avoid dividing by zero.
  const float peakValue = m_forwardFrictionPeak.y != 0.f ? m_forwardFrictionPeak.y : 1.f;
  return BuildCurve(*forwardFrictionCurve, performancePeak / peakValue, m_DeltaTimeFactor, forwardStinessFac,
                    forwardAsySlipFac, forwardAsyValueFac, forwardExtSlipFac, forwardExtValueFac);
}

WheelFrictionCurve CarWheel::BuildSidewaysCurve() const {
  return BuildCurve(*sidewaysFrictionCurve, 1.f, m_DeltaTimeFactor, sideStinessFac, sidewayAsySlipFac,
                    sidewayAsyValueFac, sidewayExtSlipFac, sidewayExtValueFac);
}

void CarWheel::FixedUpdate() {
  auto* wheel = m_wheelCollider.get();
  if (!wheel || !forwardFrictionCurve || !sidewaysFrictionCurve) return;
  const float dt = engine::Time::deltaTime();
  // Must be set before the curves are built, because both builders and the slip corrections scale
  // by it. A step of 0.01 s gives 0.25.
  m_DeltaTimeFactor = dt * dt * 2500.f;
  m_onGround = wheel->GetGroundHit(m_wheelHit);
  // Net slip asked for by the controller, which stands in for the contact slip while the wheel is
  // in the air.
  const float slipIn = std::fabs(inputMotorTorqueSlip) - inputBrakeTorqueSlip;

  // Rebuilding from the parameters discards the previous step's slip corrections and surface
  // scaling, which would otherwise pile up step after step.
  wheel->SetForwardFriction(BuildForwardCurve());
  wheel->SetMotorTorque(SlipToTorque(wheel->mass(), wheel->radius(), inputMotorTorqueSlip, dt));
  wheel->SetBrakeTorque(SlipToTorque(wheel->mass(), wheel->radius(), inputBrakeTorqueSlip, dt));

  const auto forward = wheel->forwardFriction();
  const float peak = forward.extremumSlip * m_forwardFrictionPeak.x;
  m_driftFactor = DriftFactor(m_onGround ? m_wheelHit.forwardSlip : slipIn, peak, forward.asymptoteSlip,
                              sidewaysDriftFriction);
  wheel->SetSidewaysFriction(BuildSidewaysCurve());

  if (!m_onGround) {
    // Without a contact the slips in the hit mean nothing, so the ratios drop to 0 and the passes
    // that need the contact are skipped.
    m_forwardSlipRatio = m_sidewaysSlipRatio = 0.f;
    return;
  }
  const auto sideways = wheel->sidewaysFriction();
  m_forwardSlipRatio = GetWheelSlipRatio(m_wheelHit.forwardSlip, peak, forward.asymptoteSlip);
  m_sidewaysSlipRatio = GetWheelSlipRatio(m_wheelHit.sidewaysSlip, sideways.extremumSlip * m_sidewaysFrictionPeak.x,
                                          sideways.asymptoteSlip);
  // Both passes read the component's curves, change them and write them back, so they have to
  // follow the two curve assignments above.
  ApplySlipCorrections();
  ApplySurface();
}

void CarWheel::ApplySlipCorrections() {
  auto* wheel = m_wheelCollider.get();
  const float a = std::fabs(m_wheelHit.sidewaysSlip);
  auto sideways = wheel->sidewaysFriction();
  const float cap = MaxStaticFrictionValue();
  // Static grip: at low lateral slip the sideways peak rises so a parked or straight-running
  // car holds its line.
  if (sideways.extremumValue < cap && a < wheel->forwardFriction().extremumSlip) {
    // A valueFactor of 0 keeps coefficient times slip at its extremum level, so the parameter
    // climbs as the lateral slip falls. At zero slip and step factor 1 the table top of 2500 comes
    // back, and the default cap of 2000 * 0.8 = 1600 limits it.
    const float fixed = GetFixedSlope(m_DeltaTimeFactor, a, sideways.extremumSlip, sideways.extremumValue, 0.f);
    sideways.extremumValue = std::fmin(fixed, cap);
    wheel->SetSidewaysFriction(sideways);
  }
  sideways = wheel->sidewaysFriction();
  if (a > sideways.asymptoteSlip) {
    // Past the asymptote, coefficient times slip starts from its value there and changes by
    // driftSlope per m/s of excess; a driftSlope of 0 holds it level as far as the table reaches.
    sideways.asymptoteValue = GetFixedSlope(m_DeltaTimeFactor, a, sideways.asymptoteSlip, sideways.asymptoteValue,
                                            sidewaysFrictionCurve->driftSlope);
    wheel->SetSidewaysFriction(sideways);
  }
  const float b = std::fabs(m_wheelHit.forwardSlip);
  auto forward = wheel->forwardFriction();
  if (b > forward.asymptoteSlip) {
    forward.asymptoteValue = GetFixedSlope(m_DeltaTimeFactor, b, forward.asymptoteSlip, forward.asymptoteValue,
                                           sidewaysFrictionCurve->driftSlope);
    wheel->SetForwardFriction(forward);
  }
}

void CarWheel::ApplySurface() {
  auto* wheel = m_wheelCollider.get();
  const engine::Collider* ground = m_wheelHit.collider;
  const engine::PhysicMaterial* material = ground ? ground->material() : nullptr;
  // Ground without a material leaves the curves and the body untouched.
  if (!material) return;
  // Averages the surface friction with 1 to soften its effect: 0.6 gives 0.8, and even 0 only
  // halves the stiffness.
  const float factor = (material->dynamicFriction + 1.f) * 0.5f;
  auto forward = wheel->forwardFriction();
  forward.stiffness *= factor;
  wheel->SetForwardFriction(forward);
  auto sideways = wheel->sidewaysFriction();
  sideways.stiffness *= factor;
  wheel->SetSidewaysFriction(sideways);
  if (auto* body = m_rigidbody.get()) {
    const vec3 v = body->GetPointVelocity(m_wheelHit.point);
    // Drag against the contact point's motion that grows with the square of its speed: 20 m/s, a
    // hit force of 3000 and friction 0.6 give 400 * 3000 * 0.6 * 0.001 = 720. Acting at the
    // contact, it can also turn the body.
    body->AddForceAtPosition(-v * engine::Vector3::Magnitude(v) * m_wheelHit.force * material->dynamicFriction * 0.001f,
                             m_wheelHit.point);
  }
}
