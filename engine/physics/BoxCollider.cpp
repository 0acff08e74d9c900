/*
 * Turns a centre and size into a Bullet box and has the collider rebuilt when either is set.
 */
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include "engine/core/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void BoxCollider::SetCenter(const vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

void BoxCollider::SetSize(const vec3& size) {
  size_ = glm::max(size, vec3(0.001f));
  MarkShapeDirty();
}

Bounds BoxCollider::bounds() const { return LocalBoxToWorld(center_, size_ * 0.5f); }

std::unique_ptr<ColliderShape> BoxCollider::CreateShape(const vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  // Bullet takes half sizes: size 1 at scale 2 gives 1. The abs handles mirrored scales, and the
  // lower limit keeps a zero scale from flattening the box.
  vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, vec3(0.0005f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet's margin sits inside the box; keep it small against the box size.
  box->setMargin(std::min(0.04f, 0.5f * std::min(half.x, std::min(half.y, half.z))));
  out->shape = std::move(box);
  return out;
}

}  // namespace engine
