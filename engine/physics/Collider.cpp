/*
 * Keeps a collider's registration and its Bullet object in step with the component's state.
 * Property changes go through MarkShapeDirty, which does nothing until the system has registered
 * the collider.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A collider that is still registered must leave the system before its memory goes.
Collider::~Collider() {
  if (registered_) {
    if (auto* system = PhysicsSystem::Active()) system->RemoveCollider(*this);
  }
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  MarkShapeDirty();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  MarkShapeDirty();
}

void Collider::ClearMaterial() {
  material_.reset();
  MarkShapeDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = GetComponentInParent<Rigidbody>();
  // A disabled Rigidbody counts as none.
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

Bounds Collider::bounds() const { return Bounds{transform().position(), vec3(0.f)}; }

Bounds Collider::LocalBoxToWorld(const vec3& localCenter, const vec3& localHalfSize) const {
  const glm::mat4& m = transform().localToWorldMatrix();
  vec3 center = vec3(m * vec4(localCenter, 1.f));
  glm::mat3 basis(m);
  vec3 extents(0.f);
  // Adding the absolute axes gives the tightest world box around the turned one: half size (1, 1,
  // 2) turned 90 degrees about y becomes (2, 1, 1).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(basis[axis]) * localHalfSize[axis];
  return Bounds{center, extents};
}

void Collider::MarkShapeDirty() {
  if (!registered_) return;
  if (auto* system = PhysicsSystem::Active()) system->RebuildCollider(*this);
}

void Collider::OnEnable() {
  if (auto* system = PhysicsSystem::Active()) system->AddCollider(*this);
}

void Collider::OnDisable() {
  if (!registered_) return;
  if (auto* system = PhysicsSystem::Active()) system->RemoveCollider(*this);
  // Cleared even without an active system, so the destructor does not remove the collider again.
  registered_ = false;
}

}  // namespace engine
