#include "car/CarSteeringWheelVisual.h"

#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"

void CarSteeringWheelVisual::LateUpdate() {
  const engine::WheelCollider* w = frontWheel.get();
  const float steer = w ? w->steerAngle() : 0.f;
  // Steering right (a positive angle) turns the rim clockwise as the driver sees it.
  transform().SetLocalRotation(columnTilt * engine::Quaternion::AngleAxis(-steer * kRatio, engine::Vector3::forward));
}
