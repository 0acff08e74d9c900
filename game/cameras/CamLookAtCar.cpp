/*
 * Orbits the camera around a target at a set distance. Drags change the wanted angles, and each
 * LateUpdate eases the current angles towards them before placing the camera. SetCameraInfo must
 * supply the target and gesture first, or LateUpdate does nothing.
 */
#include "cameras/CamLookAtCar.h"

#include <cmath>

#include "cameras/GestureRecognition.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void CamLookAtCar::SetCameraInfo(Transform* _target, GestureRecognition* _gesture, float _distanceTarget,
                                 float rotationAngleX, float rotationAngleY) {
  target = Ref<Transform>(_target);
  gesture = Ref<GestureRecognition>(_gesture);
  distanceTarget = _distanceTarget;
  wantedRotationAngleX = rotationAngleX;
  wantedRotationAngle = rotationAngleY;
  // Easing starts from the camera's present angles, so it glides to the wanted ones instead of
  // jumping.
  const vec3 angles = transform().localEulerAngles();
  currentRotationAngleX = angles.x;
  currentRotationAngle = angles.y;
}

void CamLookAtCar::ApplyDrag(float dt) {
  const vec2 drag = gesture.get()->deltaMove;
  wantedRotationAngle += Mathf::Clamp(drag.x * dt * 15.f, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  if (wantedRotationAngle > 360.f) wantedRotationAngle = 0.f;
  const float tilt = Mathf::Clamp(drag.y * dt * 10.f, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  wantedRotationAngleX = Mathf::Clamp(wantedRotationAngleX - tilt, minRotationAngleX, kMaxPitch);
}

void CamLookAtCar::LateUpdate() {
  Transform* t = target.get();
  if (!t || !gesture.get()) return;
  const float dt = Time::deltaTime();
  ApplyDrag(dt);
  // The limit of 1 keeps a long frame from overshooting. DeltaAngle takes the short way round:
  // from 350 to 10 it turns 20 degrees forward.
  const float ease = Mathf::Clamp(rotationAngleSpeed * dt, 0.f, 1.f);
  currentRotationAngle += Mathf::DeltaAngle(currentRotationAngle, wantedRotationAngle) * ease;
  currentRotationAngleX += Mathf::DeltaAngle(currentRotationAngleX, wantedRotationAngleX) * ease;
  currentRotation = Quaternion::Euler(currentRotationAngleX, currentRotationAngle, 0.f);
  currentPosition = t->position() - currentRotation * Vector3::forward * distanceTarget;
  transform().SetPosition(currentPosition);
  transform().LookAt(t->position());
  time += dt;
  // Adds an idle sway of about 4 degrees from end to end, over roughly 6.3 seconds; it shows from
  // the next frame.
  wantedRotationAngle += std::sin(time) * dt * 2.f;
}
