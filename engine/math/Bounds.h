#pragma once
// An axis-aligned box (metres): a centre and half sizes. Colliders and renderers both
// report their world box as one. Bounds{center, extents} builds one from half sizes;
// FromCenterSize and FromMinMax from full sizes or corners.
#include <glm/mat4x4.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"

namespace engine {

struct Bounds {
  vec3 center{0.f};
  vec3 extents{0.f};  // half size, >= 0

  static Bounds FromCenterSize(const vec3& c, const vec3& size) { return Bounds{c, size * 0.5f}; }
  static Bounds FromMinMax(const vec3& min, const vec3& max) { return Bounds{(min + max) * 0.5f, (max - min) * 0.5f}; }

  vec3 size() const { return extents * 2.f; }
  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }
  void SetSize(const vec3& size) { extents = size * 0.5f; }
  void SetMinMax(const vec3& min, const vec3& max) { *this = FromMinMax(min, max); }
  bool Contains(const vec3& p) const {
    vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    vec3 d = glm::abs(o.center - center);
    vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  // Grows the box to hold the point (or the other box).
  void Encapsulate(const vec3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount);  // adds amount to every full edge length
  // Distance along the ray to the box (0 when the origin is inside); false when it misses.
  bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
  float SqrDistance(const vec3& point) const;
  vec3 ClosestPoint(const vec3& point) const;
  // The box around this box after the transform (world bounds of a mesh's local bounds).
  Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
