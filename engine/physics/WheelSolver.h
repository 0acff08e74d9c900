#pragma once
// The step of all wheels of one body (see WheelCollider.h for the model). Internal to the
// physics system.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Rigidbody;
class WheelCollider;

class WheelSolver {
 public:
  // A wheel with no motor torque that turns slower than kHoldSpeed (surface speed, m/s) while
  // its contact moves slower than kStickSpeed (m/s) is at rest: its tyre holds where it
  // stands with its peak friction. A braked car sliding slowly sideways thus comes to rest.
  static constexpr float kHoldSpeed = 0.05f;
  static constexpr float kStickSpeed = 0.25f;
  // A held tyre is pulled back to where it came to rest within this time (s), at most at
  // kHoldSpeed; one moved further than kAnchorReach (m) from there starts afresh.
  static constexpr float kAnchorTime = 0.2f;
  static constexpr float kAnchorReach = 0.25f;
  static constexpr float kMaxFriction = 3.f;
  // Rolling-resistance coefficient that holds a resting, unbraked wheel (a 10 % slope, 0.1,
  // still rolls the car away).
  static constexpr float kRestingRollingResistance = 0.015f;

  // Masses the wheels carry so that they sum to the body's mass and balance about the centre
  // of mass in the body's x-z plane (the least-uneven such split). Positions in body space.
  static std::vector<float> SprungMasses(const std::vector<vec3>& wheelPositions, const vec3& centerOfMass,
                                         float mass);

  // One fixed step of dt seconds for the wheels of a body (applies impulses to it).
  static void Solve(btDiscreteDynamicsWorld& world, Rigidbody& body, std::vector<Ref<WheelCollider>>& wheels,
                    float dt);
};

}  // namespace engine
