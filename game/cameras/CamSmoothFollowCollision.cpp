// The follow camera's collision entry point, kept in its own unit because it needs the
// physics collision record while the rest of the camera needs only the renderer's camera.
#include "cameras/CamSmoothFollow.h"
#include "engine/physics/Collision.h"

void CamSmoothFollow::Collision(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  CollisionShake(collision.relativeVelocity, collision.contacts.front().normal);
}
