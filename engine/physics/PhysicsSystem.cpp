/*
 * Owns the PhysicsWorld and forwards stepping, registration and counts to it. Its own work is to
 * keep track of the active system and, at construction, to take in components that were enabled
 * earlier. The world skips components that are already registered, so those held by another system
 * stay there.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
PhysicsSystem* g_active = nullptr;
}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
  g_active = this;
  // Objects that were enabled before the system existed join now: bodies first, so their
  // colliders and wheels attach to them.
  for (Rigidbody* body : World::FindObjectsOfType<Rigidbody>()) {
    if (body->isActiveAndEnabled()) AddBody(*body);
  }
  for (Collider* collider : World::FindObjectsOfType<Collider>()) {
    if (collider->isActiveAndEnabled()) AddCollider(*collider);
  }
}

PhysicsSystem::~PhysicsSystem() {
  // A newer system may have taken over as the active one, so the pointer is cleared only while it
  // still names this object. This comes before the world is torn down, so Active() no longer
  // returns a system whose world is going away.
  if (g_active == this) g_active = nullptr;
  world_.reset();
}

PhysicsSystem* PhysicsSystem::Active() { return g_active; }

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

void PhysicsSystem::AddCollider(Collider& collider) { world_->AddCollider(collider); }
void PhysicsSystem::RemoveCollider(Collider& collider) { world_->RemoveCollider(collider); }
void PhysicsSystem::RebuildCollider(Collider& collider) { world_->RebuildCollider(collider); }
void PhysicsSystem::AddBody(Rigidbody& body) { world_->AddBody(body); }
void PhysicsSystem::RemoveBody(Rigidbody& body) { world_->RemoveBody(body); }
void PhysicsSystem::RebuildBody(Rigidbody& body) { world_->RebuildBody(body); }
void PhysicsSystem::TeleportBody(Rigidbody& body) { world_->TeleportBody(body); }
void PhysicsSystem::AddWheel(WheelCollider& wheel) { world_->AddWheel(wheel); }
void PhysicsSystem::RemoveWheel(WheelCollider& wheel) { world_->RemoveWheel(wheel); }

int PhysicsSystem::bodyCount() const { return world_->bodyCount(); }
int PhysicsSystem::colliderCount() const { return world_->colliderCount(); }
long PhysicsSystem::stepCount() const { return world_->stepCount(); }

}  // namespace engine
