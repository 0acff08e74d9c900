#pragma once
// Turns the cockpit's steering wheel with the front wheels: the rim spins about its column
// by the front wheel's steer angle times the steering ratio, on top of the column's tilt.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class WheelCollider;
}

class CarSteeringWheelVisual : public engine::Behaviour {
 public:
  // Degrees of rim turn per degree of road-wheel steer.
  static constexpr float kRatio = 3.f;

  engine::Ref<engine::WheelCollider> frontWheel;
  engine::quat columnTilt = engine::Quaternion::identity;  // the rim's rest rotation

  void LateUpdate() override;
};
