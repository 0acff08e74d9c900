#pragma once
// Turns the Bullet manifolds of a step into trigger and collision enter/stay/exit callbacks.
// Internal to the physics system.
//
// Pairs are kept per pair of colliders, ordered by the colliders' creation, so callbacks come
// in the same order on every run, also in a second drive of one process. A pair whose
// collider was disabled or destroyed is dropped without an exit.
// Solid contacts count while the surfaces are within 1 cm; trigger overlaps need a real
// overlap.
//
// A step's pairs live in flat lists kept from step to step (pairs sorted by key, their points
// side by side in one list), so a step with the usual few hundred touching pairs allocates
// nothing.
#include <cstdint>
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
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Point {
    vec3 point{0.f};
    vec3 normal{0.f};  // towards a
    float separation = 0.f;
  };
  // One touching manifold point, as Gather finds them (in manifold order).
  struct Found {
    Key key;
    std::uint32_t order = 0;  // position in the step's manifold walk
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    bool trigger = false;
    Point point;
    float impulse = 0.f;
  };
  struct Pair {
    Key key;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    bool trigger = false;
    bool forgotten = false;    // a collider of the pair left the world
    std::size_t firstPoint = 0;  // in the list of points of the same step
    std::size_t pointCount = 0;
    vec3 relativeVelocity{0.f};  // of b relative to a
    vec3 impulse{0.f};           // on a
  };
  struct Step {
    std::vector<Pair> pairs;  // sorted by key, one per key
    std::vector<Point> points;
    // The live pair of this key, or nullptr.
    const Pair* Find(const Key& key) const;
  };

  void Gather(Step& step);
  void GroupFound(Step& step);
  vec3 PreStepVelocity(const Rigidbody* body, const vec3& point);
  void Deliver(const Step& current);
  static void CallTrigger(int phase, Collider& self, Collider& other, Rigidbody* selfBody);
  static void CallCollision(int phase, const Pair& pair, const Point* points, std::size_t count, bool fromA);

  PhysicsWorld& world_;
  Step previous_, current_;
  std::vector<Found> found_;  // scratch of Gather
};

}  // namespace engine
