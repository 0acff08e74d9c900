#pragma once
// Turns the Bullet manifolds of a step into trigger and collision enter/stay/exit callbacks.
// Internal to the physics system.
//
// Pairs are kept per pair of colliders, ordered by the colliders' creation, so callbacks come
// in the same order on every run, also in a second drive of one process. A pair whose
// collider was disabled or destroyed is dropped without an exit.
// Solid contacts count while the surfaces are within 1 cm; trigger overlaps need a real
// overlap.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {

class PhysicsWorld;

class ContactTracker {
 public:
  static constexpr float kTouchDistance = 0.01f;  // metres

  explicit ContactTracker(PhysicsWorld& world) : world_(world) {}
  // After a step: reads the manifolds and calls the behaviours.
  void Update();
  void Forget(const Collider& collider);

 private:
  struct Point {
    vec3 point{0.f};
    vec3 normal{0.f};  // towards a
    float separation = 0.f;
  };
  struct Pair {
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    bool trigger = false;
    std::vector<Point> points;
    vec3 relativeVelocity{0.f};  // of b relative to a
    vec3 impulse{0.f};           // on a
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  std::map<Key, Pair> Gather();
  vec3 PreStepVelocity(const Rigidbody* body, const vec3& point);
  void Deliver(const std::map<Key, Pair>& current);
  static void CallTrigger(int phase, Collider& self, Collider& other, Rigidbody* selfBody);
  static void CallCollision(int phase, const Pair& pair, bool fromA);

  PhysicsWorld& world_;
  std::map<Key, Pair> previous_;
};

}  // namespace engine
