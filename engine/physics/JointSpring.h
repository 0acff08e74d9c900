#pragma once
// A spring with a damper and a rest target, as the wheel suspension uses it.
namespace engine {

struct JointSpring {
  float spring = 35000.f;      // N/m, >= 0
  float damper = 4500.f;       // N s/m, >= 0
  float targetPosition = 0.5f; // 0..1 of the suspension distance (0 = fully extended)
};

}  // namespace engine
