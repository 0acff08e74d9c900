#pragma once
// A half line: origin and a unit direction (world units).
#include "engine/math/Mathf.h"

namespace engine {

struct Ray {
  vec3 origin{0.f};
  vec3 direction{0.f, 0.f, 1.f};  // unit length

  Ray() = default;
  Ray(const vec3& o, const vec3& d) : origin(o), direction(Vector3::Normalize(d)) {}
  vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
