/*
 * Each LateUpdate moves and turns the rig a small share of the way to watchPosition's pose, and
 * leaves it alone while that is unset.
 */
#include "cameras/CamWatchScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CamWatchScene::LateUpdate() {
  engine::GameObject* view = watchPosition.get();
  if (!view) return;
  const float k = engine::Time::deltaTime() * followSpeed;
  // Spherical interpolation of the position, as of the rotation.
  const engine::vec3 from = transform().position(), to = view->transform().position();
  const float lf = engine::Vector3::Magnitude(from), lt = engine::Vector3::Magnitude(to);
  engine::vec3 position = engine::Vector3::Lerp(from, to, k);
  // A position close to the origin has no usable direction to normalise, so the plain Lerp above
  // stands for it.
  if (lf > 1e-4f && lt > 1e-4f) {
    const engine::quat turn = engine::Quaternion::FromToRotation(from / lf, to / lt);
    position = engine::Quaternion::Slerp(engine::Quaternion::identity, turn, k) * (from / lf) *
               engine::Mathf::Lerp(lf, lt, k);
  }
  transform().SetPositionAndRotation(position, engine::Quaternion::Slerp(transform().rotation(), view->transform().rotation(), k));
}
