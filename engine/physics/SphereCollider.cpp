/*
 * Turns a local centre and radius into a Bullet sphere and world bounds; both scale the radius by
 * the largest absolute axis, since the shape must stay round.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void SphereCollider::SetCenter(const vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0005f);
  MarkShapeDirty();
}

Bounds SphereCollider::bounds() const {
  vec3 s = glm::abs(transform().lossyScale());
  float r = radius_ * std::max(s.x, std::max(s.y, s.z));
  return Bounds{transform().TransformPoint(center_), vec3(r)};
}

std::unique_ptr<ColliderShape> SphereCollider::CreateShape(const vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  vec3 s = glm::abs(scale);
  // Radius 0.5 with scale (1, -3, 2) gives 1.5; the minimum also covers a zero scale.
  out->shape = std::make_unique<btSphereShape>(std::max(0.0005f, radius_ * std::max(s.x, std::max(s.y, s.z))));
  return out;
}

}  // namespace engine
