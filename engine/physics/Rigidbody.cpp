/*
 * Keeps the settings of a rigid body in its own fields and pushes them into a Bullet body that
 * exists from construction, so setters also work before the body is registered. Mass, drag and
 * constraint changes go straight to Bullet, while a new centre of mass or collision switch asks
 * the active PhysicsSystem to rebuild a registered body. Bullet's origin is the centre of mass and
 * the Transform's is the pivot, so poses are converted between the two.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
bool IsFinite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// compound_ is declared before body_, so the body, which points at the shape, is destroyed first.
// The unit inertia holds until ApplyMassProperties runs.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>(true, 4)) {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setSleepingThresholds(sleepThreshold_, sleepThreshold_ * 2.f);
  ApplyFlags();
}

Rigidbody::~Rigidbody() {
  if (registered_) {
    if (auto* system = PhysicsSystem::Active()) system->RemoveBody(*this);
  }
}

void Rigidbody::OnEnable() {
  if (auto* system = PhysicsSystem::Active()) system->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (!registered_) return;
  if (auto* system = PhysicsSystem::Active()) system->RemoveBody(*this);
  // Cleared even when no system is active, so the destructor does not try to remove the body a
  // second time.
  registered_ = false;
}

void Rigidbody::SetMass(float kg) {
  // Written as a negated >= so that NaN fails the test too and is raised to the minimum.
  if (!(kg >= 1e-4f)) {
    Debug::LogWarning("Rigidbody: mass " + std::to_string(kg) + " on " + name() + " is too small; using 0.0001 kg");
    kg = 1e-4f;
  }
  mass_ = kg;
  ApplyMassProperties();
}

void Rigidbody::SetDrag(float perSecond) {
  // With 0 as the first argument, std::max returns 0 for NaN as well as for negative drag.
  drag_ = std::max(0.f, perSecond);
  ApplyFlags();
}

void Rigidbody::SetAngularDrag(float perSecond) {
  angularDrag_ = std::max(0.f, perSecond);
  ApplyFlags();
}

void Rigidbody::SetCenterOfMass(const vec3& local) {
  if (!IsFinite(local)) {
    Debug::LogWarning("Rigidbody: centre of mass on " + name() + " is not finite; keeping the current one");
    return;
  }
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  if (registered_) {
    if (auto* system = PhysicsSystem::Active()) system->RebuildBody(*this);
  }
}

void Rigidbody::ResetCenterOfMass() {
  // Only the flag changes here; while unregistered, centerOfMass_ keeps its last value.
  centerOfMassSet_ = false;
  if (registered_) {
    if (auto* system = PhysicsSystem::Active()) system->RebuildBody(*this);
  }
}

vec3 Rigidbody::worldCenterOfMass() const {
  if (registered_) return ToGlm(body_->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass_;
}

vec3 Rigidbody::inertiaTensor() const {
  btVector3 inv = body_->getInvInertiaDiagLocal();
  // Bullet stores inverse moments, where 0 means the axis cannot be turned. Those axes are
  // reported as 0, as on a kinematic body after ApplyMassProperties.
  auto invert = [](btScalar x) { return x > 0 ? 1.f / x : 0.f; };
  return vec3(invert(inv.x()), invert(inv.y()), invert(inv.z()));
}

void Rigidbody::ApplyMassProperties() {
  if (isKinematic_) {
    body_->setMassProps(0, btVector3(0, 0, 0));
    body_->updateInertiaTensor();
    return;
  }
  btVector3 inertia(0, 0, 0);
  if (compound_->getNumChildShapes() > 0) {
    compound_->calculateLocalInertia(mass_, inertia);
  } else {
    // A solid ball has 0.4 * m * r^2, which for r = 0.5 is 0.1 * m.
    inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);  // a 0.5 m ball
  }
  body_->setMassProps(mass_, inertia);
  body_->updateInertiaTensor();
  // Has to follow setMassProps, because Bullet's setGravity turns the acceleration into a force
  // with the body's current mass.
  ApplyFlags();
}

// With d = 1 - exp(-drag), Bullet's factor becomes exp(-drag * dt): drag 2 over a 0.02 s step
// keeps about 0.961 of the velocity.
void Rigidbody::ApplyFlags() {
  // Our drag removes about drag * dt of the velocity per step; Bullet damps by (1 - d)^dt.
  body_->setDamping(1.f - std::exp(-drag_), 1.f - std::exp(-angularDrag_));
  int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
  if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setCollisionFlags(flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  // Bullet's setActivationState cannot leave DISABLE_DEACTIVATION, so a body that turns dynamic
  // again needs the forced call before it can sleep.
  if (isKinematic_) body_->setActivationState(DISABLE_DEACTIVATION);
  else if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
  int freeze = constraints_;
  body_->setLinearFactor(btVector3(freeze & kFreezePositionX ? 0 : 1, freeze & kFreezePositionY ? 0 : 1,
                                   freeze & kFreezePositionZ ? 0 : 1));
  body_->setAngularFactor(btVector3(freeze & kFreezeRotationX ? 0 : 1, freeze & kFreezeRotationY ? 0 : 1,
                                    freeze & kFreezeRotationZ ? 0 : 1));
  // Without this flag, Bullet's world would overwrite the body's gravity with its own when the
  // body is added.
  if (!useGravity_ || isKinematic_) body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  else body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(useGravity_ && !isKinematic_ ? ToBt(Physics::gravity()) : btVector3(0, 0, 0));
}

vec3 Rigidbody::velocity() const { return ToGlm(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const vec3& v) {
  if (!IsFinite(v)) {
    Debug::LogWarning("Rigidbody: velocity on " + name() + " is not finite; ignored");
    return;
  }
  if (isKinematic_) return;
  // The factor is 0 on frozen axes: with Y frozen, (3, 4, 0) is stored as (3, 0, 0). A zero
  // velocity does not wake a sleeping body.
  body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
  if (glm::dot(v, v) > 0.f) body_->activate(true);
}

vec3 Rigidbody::angularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const vec3& w) {
  if (!IsFinite(w)) {
    Debug::LogWarning("Rigidbody: angular velocity on " + name() + " is not finite; ignored");
    return;
  }
  if (isKinematic_) return;
  vec3 clamped = Vector3::ClampMagnitude(w, maxAngularVelocity_);
  body_->setAngularVelocity(ToBt(clamped) * body_->getAngularFactor());
  if (glm::dot(w, w) > 0.f) body_->activate(true);
}

void Rigidbody::SetMaxAngularVelocity(float radPerSecond) { maxAngularVelocity_ = std::max(0.f, radPerSecond); }

vec3 Rigidbody::position() const {
  if (!registered_) return transform().position();
  const btTransform& t = body_->getWorldTransform();
  // With the origin at (0, 2, 0), no rotation and a centre of mass of (0, 0.5, 0), the pivot is
  // (0, 1.5, 0).
  return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * centerOfMass_;
}

quat Rigidbody::rotation() const {
  if (!registered_) return transform().rotation();
  return ToGlm(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const vec3& p) {
  // TeleportBody is given no pose, so the transform must hold the new one first. Unregistered,
  // position() reads it straight back.
  transform().SetPosition(p);
  if (auto* system = PhysicsSystem::Active(); system && registered_) system->TeleportBody(*this);
}

void Rigidbody::SetRotation(const quat& q) {
  transform().SetRotation(q);
  if (auto* system = PhysicsSystem::Active(); system && registered_) system->TeleportBody(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (kinematic) {
    // Goes to Bullet directly because SetVelocity already ignores the call once isKinematic_ is
    // true.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  if (registered_) {
    if (auto* system = PhysicsSystem::Active()) {
      system->RebuildBody(*this);
      return;
    }
  }
  ApplyMassProperties();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyFlags();
  // A sleeping body would otherwise stay where it is after gravity is switched on.
  body_->activate(true);
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detect == detectCollisions_) return;
  detectCollisions_ = detect;
  if (registered_) {
    if (auto* system = PhysicsSystem::Active()) system->RebuildBody(*this);
  }
}

void Rigidbody::SetConstraints(int bits) {
  constraints_ = bits;
  ApplyFlags();
}

void Rigidbody::Sleep() {
  if (isKinematic_) return;
  // Motion and pending forces are dropped so that the body does not resume them when it wakes.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->clearForces();
  body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (isKinematic_) return;
  body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::SetSleepThreshold(float metresPerSecond) {
  sleepThreshold_ = std::max(0.f, metresPerSecond);
  // The angular limit is twice the linear one: 0.05 m/s goes with 0.1 rad/s, as in the
  // constructor.
  body_->setSleepingThresholds(sleepThreshold_, sleepThreshold_ * 2.f);
}

void Rigidbody::AddForce(const vec3& force, ForceMode mode) {
  if (isKinematic_ || !IsFinite(force)) return;
  btVector3 f = ToBt(force);
  // Bullet divides by mass, so the two mass-free modes multiply by it first: 3 m/s^2 on 2 kg is
  // applied as 6 N. Forces add up until the step; impulses change the velocity at once.
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeForce(const vec3& localForce, ForceMode mode) {
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const vec3& force, const vec3& worldPoint, ForceMode mode) {
  if (isKinematic_ || !IsFinite(force) || !IsFinite(worldPoint)) return;
  btVector3 f = ToBt(force);
  btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
  // The mass-free modes cancel only the mass here; the spin caused by an off-centre point still
  // depends on the inertia.
  switch (mode) {
    case ForceMode::Force: body_->applyForce(f, rel); break;
    case ForceMode::Acceleration: body_->applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: body_->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, rel); break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(const vec3& torque, ForceMode mode) {
  if (isKinematic_ || !IsFinite(torque)) return;
  btVector3 t = ToBt(torque);
  // Acceleration and velocity-change modes ignore the inertia: scale by the world tensor.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    btMatrix3x3 inv = body_->getInvInertiaTensorWorld();
    // Inverting the inverse gives the world inertia: 5 rad/s^2 about an axis with 0.1 kg m^2
    // becomes 0.5 N m. If the matrix has no inverse, t is applied as a plain torque.
    if (inv.determinant() != 0) t = inv.inverse() * t;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body_->applyTorque(t);
  else body_->applyTorqueImpulse(t);
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const vec3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

vec3 Rigidbody::GetPointVelocity(const vec3& worldPoint) const {
  btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
  // Adds the spin's share, w x rel, to the linear velocity: w (0, 2, 0) at rel (1, 0, 0) adds (0,
  // 0, -2).
  return ToGlm(body_->getVelocityInLocalPoint(rel));
}

vec3 Rigidbody::GetRelativePointVelocity(const vec3& localPoint) const {
  return GetPointVelocity(position() + rotation() * localPoint);
}

void Rigidbody::MovePosition(const vec3& p) {
  if (!IsFinite(p)) return;
  // The other half of the pose is filled in only when no target is pending, so MovePosition and
  // MoveRotation can be combined in either order before one step.
  if (!hasMoveTarget_) moveRotation_ = rotation();
  movePosition_ = p;
  hasMoveTarget_ = true;
  if (!isKinematic_) SetPosition(p);
}

void Rigidbody::MoveRotation(const quat& q) {
  if (!hasMoveTarget_) movePosition_ = position();
  moveRotation_ = glm::normalize(q);
  hasMoveTarget_ = true;
  if (!isKinematic_) SetRotation(q);
}

bool Rigidbody::TakeMoveTarget(vec3& p, quat& q) {
  if (!hasMoveTarget_) return false;
  // The target is used up even for a dynamic body, which gets false because MovePosition or
  // MoveRotation has already teleported it.
  hasMoveTarget_ = false;
  p = movePosition_;
  q = moveRotation_;
  return isKinematic_;
}

}  // namespace engine
