#pragma once
// An axis-aligned box in world or mesh units: centre and full size.
#include <glm/mat4x4.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"

namespace engine {

struct Bounds {
  vec3 center{0.f};
  vec3 size{0.f};  // full edge lengths, >= 0

  Bounds() = default;
  Bounds(const vec3& c, const vec3& s) : center(c), size(s) {}
  static Bounds FromMinMax(const vec3& min, const vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

  vec3 extents() const { return size * 0.5f; }
  vec3 min() const { return center - size * 0.5f; }
  vec3 max() const { return center + size * 0.5f; }
  void SetMinMax(const vec3& min, const vec3& max);
  // Grows the box to hold the point (or the other box).
  void Encapsulate(const vec3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount);  // adds amount to every edge length
  bool Contains(const vec3& point) const;
  bool Intersects(const Bounds& other) const;
  // Distance along the ray to the box (0 when the origin is inside); false when it misses.
  bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
  float SqrDistance(const vec3& point) const;
  vec3 ClosestPoint(const vec3& point) const;
  // The box around this box after the transform (world bounds of a mesh's local bounds).
  Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
