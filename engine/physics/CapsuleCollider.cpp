/*
 * Keeps the capsule's measurements within range and converts them to Bullet's form, which counts
 * only the cylinder between the two round caps as height.
 */
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void CapsuleCollider::SetCenter(const vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0005f);
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::max(height, 0.f);
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
  // The direction indexes vec3 components in bounds and CreateShape, so other values must not get
  // in.
  if (direction < 0 || direction > 2) {
    Debug::LogWarning("CapsuleCollider: direction " + std::to_string(direction) + " on " + name() +
                      " is not 0, 1 or 2; keeping " + std::to_string(direction_));
    return;
  }
  direction_ = direction;
  MarkShapeDirty();
}

Bounds CapsuleCollider::bounds() const {
  vec3 half(radius_);
  // A height below twice the radius still spans the full sphere.
  half[direction_] = std::max(radius_, height_ * 0.5f);
  return LocalBoxToWorld(center_, half);
}

std::unique_ptr<ColliderShape> CapsuleCollider::CreateShape(const vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  vec3 s = glm::abs(scale);
  float axisScale = s[direction_];
  // The caps are round, so the larger of the two cross-axis scales sets the radius.
  float radiusScale = 0.f;
  for (int i = 0; i < 3; ++i) {
    if (i != direction_) radiusScale = std::max(radiusScale, s[i]);
  }
  float r = std::max(0.0005f, radius_ * radiusScale);
  // Height 2 and radius 0.5 leave a cylinder of 1; doubling only the radius scale leaves 0, a
  // sphere.
  float cylinder = std::max(0.f, height_ * axisScale - 2.f * r);
  if (direction_ == 0) out->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (direction_ == 2) out->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  else out->shape = std::make_unique<btCapsuleShape>(r, cylinder);
  return out;
}

}  // namespace engine
