/*
 * Turns a wheel's slip ratios and ground contact into a skid strength, a braking flag and a load.
 * Of gathers the inputs from the wheel, its collider and the body, and FromRatios does the grading
 * without touching any of them. The ratios are those of the wheel's last physics step, so that
 * step has to run first.
 */
#include "car/CarWheelSkid.h"

#include <algorithm>
#include <cmath>

#include "car/CarWheel.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {
// With begin 1.5 and range 1, a value of 2 gives 0.5; a range of 0 gives 0 instead of dividing by
// it.
float Ramp(float value, float begin, float range) {
  return range > 0.f ? std::clamp((value - begin) / range, 0.f, 1.f) : 0.f;
}
}  // namespace

CarWheelSkid CarWheelSkid::FromRatios(float forwardRatio, float sidewaysRatio, float motorMinusBrake, float groundSpeed) {
  CarWheelSkid s;
  s.grounded = true;
  const float f = Ramp(std::fabs(sidewaysRatio), kSidewaysBegin, kSidewaysRange);
  const bool sliding = std::fabs(forwardRatio) >= kSlipFloor && std::fabs(sidewaysRatio) >= kSlipFloor;
  if (sliding && motorMinusBrake < 0.f) {
    // Ramp subtracts kForwardBegin again, so a forward ground speed of 0.4 m/s gives e = 0.4 and 1
    // m/s or more gives 1.
    const float e = Ramp(std::fabs(std::min(kForwardBegin, 2.f) + groundSpeed), kForwardBegin, kForwardRange);
    s.braking = true;
    s.skid = std::max(e, f);
  } else {
    s.skid = std::max(Ramp(std::fabs(forwardRatio), kForwardBegin, kForwardRange), f);
  }
  return s;
}

CarWheelSkid CarWheelSkid::Of(const CarWheel& wheel, const engine::Rigidbody& body) {
  const engine::WheelCollider* collider = wheel.getWheelCollider();
  engine::WheelHit hit;
  if (!collider || !collider->GetGroundHit(hit)) return {};
  const float groundSpeed = engine::Vector3::Dot(body.GetPointVelocity(hit.point), hit.forwardDir);
  const float motorMinusBrake = std::fabs(wheel.inputMotorTorqueSlip) - wheel.inputBrakeTorqueSlip;
  CarWheelSkid s = FromRatios(wheel.getForwardSlipRatio(), wheel.getSidewaysSlipRatio(), motorMinusBrake, groundSpeed);
  const float spring = collider->suspensionSpring().spring;
  // FromRatios leaves the load at 0, so it is filled in here; a zero spring keeps it 0.
  s.load = spring > 0.f ? hit.force / spring : 0.f;
  return s;
}
