#pragma once
// A sphere collider; the radius is scaled by the largest component of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  const vec3& center() const { return center_; }
  void SetCenter(const vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);  // metres, > 0

  Bounds bounds() const override;
  std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const override;
  vec3 shapeCenter() const override { return center_; }

 private:
  vec3 center_{0.f};
  float radius_ = 0.5f;
};

}  // namespace engine
