#pragma once
// The menu stage's orbit camera: dragging a drag area turns the camera round the shown car
// (yaw) and tilts it (pitch between minRotationAngleX and 45 degrees); it eases towards the
// wanted angles and sways slowly by itself when left alone. Runs after every per-frame
// update, on the camera's object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
}
class GestureRecognition;

class CamLookAtCar : public engine::Behaviour {
 public:
  static constexpr float kMaxTurnPerFrame = 10.f;  // degrees of yaw or pitch one frame's drag may add
  static constexpr float kMaxPitch = 45.f;         // degrees

  float distanceTarget = 6.f;       // metres from the target
  float rotationAngleSpeed = 3.f;   // share of the gap closed per second
  engine::Ref<engine::Transform> target;
  float wantedRotationAngle = 0.f, wantedRotationAngleX = 0.f;    // degrees (yaw, pitch)
  float currentRotationAngle = 0.f, currentRotationAngleX = 0.f;  // degrees
  engine::quat currentRotation{1.f, 0.f, 0.f, 0.f};
  engine::vec3 currentPosition{0.f};
  engine::Ref<GestureRecognition> gesture;  // the drag area in use
  float minRotationAngleX = 2.f;            // degrees, the lowest pitch (just above the floor)
  float time = 0.f;                         // seconds of idle sway

  // Stores the target, the drag area and the distance, sets the wanted pitch and yaw
  // (degrees) and takes the current angles from the camera's own rotation.
  void SetCameraInfo(engine::Transform* _target, GestureRecognition* _gesture, float _distanceTarget,
                     float rotationAngleX, float rotationAngleY);

  void LateUpdate() override;

 private:
  void ApplyDrag(float dt);
};
