#pragma once
// An axis-aligned box in world space (metres): a centre and half sizes.
#include "engine/math/Mathf.h"

namespace engine {

struct Bounds {
  vec3 center{0.f};
  vec3 extents{0.f};  // half size, >= 0

  vec3 size() const { return extents * 2.f; }
  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }
  bool Contains(const vec3& p) const {
    vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    vec3 d = glm::abs(o.center - center);
    vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
};

}  // namespace engine
