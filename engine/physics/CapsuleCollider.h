#pragma once
// A capsule collider: total height (end to end, metres) along the local axis `direction`
// (0 = x, 1 = y, 2 = z) and a radius. A height below twice the radius gives a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  const vec3& center() const { return center_; }
  void SetCenter(const vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);  // metres, > 0
  float height() const { return height_; }
  void SetHeight(float height);  // metres, >= 0
  int direction() const { return direction_; }
  void SetDirection(int direction);  // 0, 1 or 2

  Bounds bounds() const override;
  std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const override;
  vec3 shapeCenter() const override { return center_; }

 private:
  vec3 center_{0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
