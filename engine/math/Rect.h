#pragma once
// An axis-aligned rectangle: x, y of its lower left corner, width and height.
#include "engine/math/Mathf.h"

namespace engine {

struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

}  // namespace engine
