/*
 * Copies the wheel collider's world pose onto the model in LateUpdate; Attach creates the
 * component and links it to the collider.
 */
#include "car/CarWheelVisual.h"

#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"

void CarWheelVisual::LateUpdate() {
  engine::WheelCollider* w = wheel.get();
  // Until a collider is linked, the model stays where it is.
  if (!w) return;
  engine::vec3 position;
  engine::quat rotation;
  w->GetWorldPose(position, rotation);
  transform().SetPositionAndRotation(position, rotation);
}

CarWheelVisual& CarWheelVisual::Attach(engine::GameObject& model, engine::GameObject& wheelObject) {
  auto& visual = model.AddComponent<CarWheelVisual>();
  visual.wheel = engine::Ref<engine::WheelCollider>(wheelObject.GetComponent<engine::WheelCollider>());
  return visual;
}
