#pragma once
// The physics world: one Bullet discrete dynamics world stepped by exactly the fixed step.
//
// Each FixedStep(dt), after every behaviour's FixedUpdate:
//   1. sync in: bodies and colliders whose Transform game code moved are teleported there;
//      kinematic bodies take their MovePosition/MoveRotation targets;
//   2. the wheels of each body are solved together (WheelCollider.h);
//   3. one Bullet step of dt;
//   4. sync out: dynamic body poses are written to their Transforms;
//   5. trigger enter/stay/exit, then collision enter/stay/exit, to the behaviours of both
//      objects (and of the body's object when the collider sits on a child).
// Colliders and bodies register themselves when enabled and leave when disabled or destroyed,
// so a scene load empties the world as its objects go. Bullet user pointers hold handles that
// map back to the components through Ref<>, never raw pointers across frames.
//
// Only one PhysicsSystem is active at a time (the last one constructed); queries in Physics go
// to it.
#include <memory>

#include "engine/app/EngineSystem.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
class PhysicsWorld;

class PhysicsSystem final : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  static PhysicsSystem* Active();

  void FixedStep(float dt) override;

  // --- registration (called by the components) ---
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebuildCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Rebuilds a body's compound, centre of mass and flags (colliders or settings changed).
  void RebuildBody(Rigidbody& body);
  // Moves the Bullet body to its Transform now (velocities kept).
  void TeleportBody(Rigidbody& body);
  void AddWheel(WheelCollider& wheel);
  void RemoveWheel(WheelCollider& wheel);

  // Counts for tests and the debug overlay.
  int bodyCount() const;
  int colliderCount() const;
  // Number of fixed steps taken so far.
  long stepCount() const;

  PhysicsWorld& world() { return *world_; }

 private:
  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
