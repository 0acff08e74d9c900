#pragma once
// Puts a wheel's model where its physics wheel is: at the contact-settled position with the
// wheel's steer angle and spin (read after the physics step, every frame).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class WheelCollider;
}

class CarWheelVisual : public engine::Behaviour {
 public:
  engine::Ref<engine::WheelCollider> wheel;

  // Adds a visual to the model object that follows the wheel collider on wheelObject.
  static CarWheelVisual& Attach(engine::GameObject& model, engine::GameObject& wheelObject);

  void LateUpdate() override;
};
