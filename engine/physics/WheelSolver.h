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
  // Speeds below which a wheel with no motor torque holds with its peak friction (m/s).
  static constexpr float kHoldSpeed = 0.05f;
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
