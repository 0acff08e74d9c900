#pragma once
// What a grounded wheel touches this step (see WheelCollider::GetGroundHit).
#include "engine/math/Mathf.h"

namespace engine {

class Collider;

struct WheelHit {
  vec3 point{0.f};        // world contact point on the ground
  vec3 normal{0.f};       // ground normal (unit); zero when not grounded
  vec3 forwardDir{0.f};   // wheel rolling direction in the contact plane (unit)
  vec3 sidewaysDir{0.f};  // normal x forwardDir: the wheel's right in the contact plane (unit)
  float force = 0.f;      // suspension force along the normal (N, >= 0)
  // m/s: contact forward ground speed minus wheel surface speed (omega * r), after the tyre's
  // impulse, plus its elastic slip (see WheelCollider.h). Negative while driving (the wheel
  // spins faster than the ground passes), positive while braking.
  float forwardSlip = 0.f;
  // m/s: the contact's ground speed along sidewaysDir; positive when the tyre slides to the
  // wheel's right.
  float sidewaysSlip = 0.f;
  Collider* collider = nullptr;  // the ground collider (valid during this frame)
};

}  // namespace engine
