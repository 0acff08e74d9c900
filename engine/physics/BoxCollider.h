#pragma once
// A box collider: size in metres along the object's local axes, scaled by the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  const vec3& center() const { return center_; }
  void SetCenter(const vec3& center);
  const vec3& size() const { return size_; }
  // Each component > 0 (smaller values are raised to 1 mm).
  void SetSize(const vec3& size);

  Bounds bounds() const override;
  std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const override;
  vec3 shapeCenter() const override { return center_; }

 private:
  vec3 center_{0.f};
  vec3 size_{1.f};
};

}  // namespace engine
