/*
 * Turns the stick's position into absolute angles, eases the current angles towards them and
 * places the camera distanceTarget away from the target, facing it. Nothing moves until both
 * target and joyStick are set.
 */
#include "cameras/CarCameraAround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CarCameraAround::LateUpdate() {
  engine::GameObject* t = target.get();
  if (!t || !joyStick) return;
  const engine::vec2 stick = joyStick();
  wantedRotationAngle = stick.x * 180.f;
  // A stick y of -1 gives 0, which is raised to 10; 0 gives 30 and 1 gives 60.
  wantedRotationAngleX = engine::Mathf::Clamp((stick.y + 1.f) * 60.f * 0.5f, 10.f, 60.f);
  const float k = rotationAngleSpeed * engine::Time::deltaTime();
  currentRotationAngle = engine::Mathf::LerpAngle(currentRotationAngle, wantedRotationAngle, k);
  currentRotationAngleX = engine::Mathf::LerpAngle(currentRotationAngleX, wantedRotationAngleX, k);
  currentRotation = engine::Quaternion::Euler(currentRotationAngleX, currentRotationAngle, 0.f);
  currentPosition = t->transform().position() - (currentRotation * engine::Vector3::forward) * distanceTarget;
  transform().SetPosition(currentPosition);
  transform().LookAt(t->transform().position());
}
