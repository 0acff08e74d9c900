// The follow camera's collision entry point, kept in its own unit because it needs the
// physics collision record while the rest of the camera needs only the renderer's camera.
#include "cameras/CamSmoothFollow.h"
#include "car/CarCrashEvents.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

void CamSmoothFollow::Collision(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  CollisionShake(collision.relativeVelocity, collision.contacts.front().normal);
}

void CamSmoothFollow::OnEnable() { onCarCrash_ = CarCrashEvents::OnCarCrash.Subscribe(this, &CamSmoothFollow::OnCarCrash); }

void CamSmoothFollow::OnDisable() { onCarCrash_.Reset(); }

void CamSmoothFollow::OnCarCrash(const CarCrash& crash) {
  if (!crash.car || crash.car.get() != playerTrans.get()) return;
  CollisionShake(crash.relativeVelocity, crash.normal);
}
