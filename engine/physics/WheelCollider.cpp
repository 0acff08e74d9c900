/*
 * Stores a wheel's settings and reports the motion and contact that the solver last left in
 * state_. The setters replace or reject unusable numbers, because the solver divides by some of
 * them. Enabling registers the wheel with the active PhysicsSystem and disabling removes it; the
 * getters here only read what the solver wrote.
 */
#include "engine/physics/WheelCollider.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

WheelFrictionCurve Sanitized(const WheelFrictionCurve& c) {
  WheelFrictionCurve out;
  // Kept above zero because Evaluate divides by it.
  out.extremumSlip = std::max(1e-4f, Finite(c.extremumSlip, 1.f));
  out.extremumValue = std::max(0.f, Finite(c.extremumValue, 0.f));
  // Keeps the two slips in order: 0.4 and 0.2 become 0.4 and 0.4.
  out.asymptoteSlip = std::max(out.extremumSlip, Finite(c.asymptoteSlip, out.extremumSlip));
  out.asymptoteValue = std::max(0.f, Finite(c.asymptoteValue, 0.f));
  out.stiffness = std::max(0.f, Finite(c.stiffness, 0.f));
  return out;
}
}  // namespace

WheelCollider::WheelCollider() = default;

void WheelCollider::SetAttachedBody(Rigidbody* body) { body_ = body; }
Rigidbody* WheelCollider::solverBody() const { return body_.get(); }

void WheelCollider::SetCenter(const vec3& center) { center_ = center; }
// A non-finite radius keeps the current one; the solver divides by it.
void WheelCollider::SetRadius(float metres) { radius_ = std::max(0.01f, Finite(metres, radius_)); }
void WheelCollider::SetSuspensionDistance(float metres) { suspensionDistance_ = std::max(0.f, Finite(metres, 0.f)); }
void WheelCollider::SetForceAppPointDistance(float metres) {
  forceAppPointDistance_ = std::max(0.f, Finite(metres, 0.f));
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
  spring_.spring = std::max(0.f, Finite(spring.spring, 0.f));
  spring_.damper = std::max(0.f, Finite(spring.damper, 0.f));
  spring_.targetPosition = std::clamp(Finite(spring.targetPosition, 0.5f), 0.f, 1.f);
}

void WheelCollider::SetMass(float kg) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(kg > 0.f) || !std::isfinite(kg)) {
    Debug::LogWarning("WheelCollider: mass " + std::to_string(kg) + " on " + name() + " is not positive; keeping " +
                      std::to_string(mass_));
    return;
  }
  mass_ = kg;
}

void WheelCollider::SetWheelDampingRate(float rate) { dampingRate_ = std::max(0.f, Finite(rate, 0.f)); }
void WheelCollider::SetForwardFriction(const WheelFrictionCurve& curve) { forward_ = Sanitized(curve); }
void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& curve) { sideways_ = Sanitized(curve); }
void WheelCollider::SetMotorTorque(float nm) { motorTorque_ = Finite(nm, 0.f); }
void WheelCollider::SetBrakeTorque(float nm) { brakeTorque_ = std::max(0.f, Finite(nm, 0.f)); }
void WheelCollider::SetSteerAngle(float degrees) { steerAngle_ = Finite(degrees, 0.f); }

// 10 rad/s gives about 95.5 rpm.
float WheelCollider::rpm() const { return state_.omega * 60.f / (2.f * Mathf::PI); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!state_.grounded) {
    hit = WheelHit{};
    return false;
  }
  hit = state_.hit;
  // The solver stores a null collider in the hit and keeps the ground as a Ref, so the pointer is
  // filled in here. If that Ref is empty, the hit counts as none even though isGrounded() is still
  // true.
  hit.collider = state_.ground.get();
  if (!hit.collider) {
    hit = WheelHit{};
    return false;
  }
  return true;
}

void WheelCollider::GetWorldPose(vec3& position, quat& rotation) const {
  const Transform& t = transform();
  vec3 up = t.rotation() * Vector3::up;
  // The wheel hangs below center_ by the unused travel: 0.3 m distance with 0.1 m compression puts
  // it 0.2 m down.
  position = t.TransformPoint(center_) - up * (suspensionDistance_ - state_.compression);
  // Spin acts first, about the wheel's own axle, then steering; swapped, the steering axis would
  // turn with the spin.
  rotation = t.rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up) *
             Quaternion::AngleAxis(state_.rotation * Mathf::Rad2Deg, Vector3::right);
}

Bounds WheelCollider::bounds() const {
  vec3 p;
  quat q;
  GetWorldPose(p, q);
  return Bounds{p, vec3(radius_)};
}

// No Bullet shape: the solver finds the ground with a ray.
std::unique_ptr<ColliderShape> WheelCollider::CreateShape(const vec3&) const { return nullptr; }

void WheelCollider::OnEnable() {
  if (auto* system = PhysicsSystem::Active()) system->AddWheel(*this);
}

void WheelCollider::OnDisable() {
  if (auto* system = PhysicsSystem::Active()) system->RemoveWheel(*this);
  // GetGroundHit then reports no contact while disabled; spin and compression stay.
  state_.grounded = false;
}

}  // namespace engine
