/*
 * Boxes are stored as centre and size, but growing and testing them work on the corners from min()
 * and max(). SetMinMax turns corners back into the stored form, so both Encapsulate overloads end
 * there. SqrDistance builds on ClosestPoint, which returns the point itself when it lies inside,
 * giving 0.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds::SetMinMax(const vec3& mn, const vec3& mx) {
  center = (mn + mx) * 0.5f;
  size = mx - mn;
}

// A default box is a point at the origin, so growing one from there also keeps the origin inside.
void Bounds::Encapsulate(const vec3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) { size += vec3(amount); }

bool Bounds::Contains(const vec3& p) const {
  vec3 mn = min(), mx = max();
  return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
  // Slab test; a zero direction component means the ray is parallel to that slab.
  float tMin = 0.f, tMax = std::numeric_limits<float>::max();
  vec3 mn = min(), mx = max();
  for (int i = 0; i < 3; ++i) {
    float o = ray.origin[i], d = ray.direction[i];
    if (std::fabs(d) < 1e-12f) {
      if (o < mn[i] || o > mx[i]) return false;
      continue;
    }
    float t0 = (mn[i] - o) / d, t1 = (mx[i] - o) / d;
    // A negative direction reaches the upper side first: for a slab 2..4, origin 6 and direction
    // -1 give 4 and 2, swapped to enter at 2.
    if (t0 > t1) std::swap(t0, t1);
    tMin = std::max(tMin, t0);
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return false;
  }
  if (distance) *distance = tMin;
  return true;
}

vec3 Bounds::ClosestPoint(const vec3& p) const { return glm::clamp(p, min(), max()); }

float Bounds::SqrDistance(const vec3& p) const {
  vec3 d = p - ClosestPoint(p);
  return glm::dot(d, d);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
  // Centre moves with the matrix; the half extents become the sum of absolute columns.
  vec3 c = vec3(m * vec4(center, 1.f));
  vec3 e = extents();
  vec3 ne(0.f);
  for (int col = 0; col < 3; ++col) {
    // Turning half extents of 1 by 45 degrees about y gives 0.707 + 0.707 = 1.414 along x.
    ne += glm::abs(vec3(m[col])) * e[col];
  }
  return Bounds(c, ne * 2.f);
}

}  // namespace engine
