#pragma once
// Orbits the car while the look joystick is held: the stick's x turns the view all the way
// round (absolute angles, not relative to the car), its y tilts it between 10 and 60 degrees.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

enum class InputType { JoyStick = 1, Gesture = 2 };

class CarCameraAround : public engine::Behaviour {
 public:
  float distanceTarget = 6.f;      // metres from the target
  float rotationAngleSpeed = 3.f;  // share of the gap closed per second
  engine::Ref<engine::GameObject> target;  // the car's look marker
  float wantedRotationAngle = 0.f, wantedRotationAngleX = 0.f;    // degrees
  float currentRotationAngle = 0.f, currentRotationAngleX = 0.f;  // degrees
  engine::quat currentRotation{1.f, 0.f, 0.f, 0.f};
  engine::vec3 currentPosition{0.f};
  InputType inputType = InputType::JoyStick;
  // The look joystick's thumb, each axis -1..1 (the HUD's stick, the mouse or a gamepad).
  std::function<engine::vec2()> joyStick;

  void LateUpdate() override;
};
