/*
 * Stores a terrain grid, samples it and builds its Bullet shape. SetHeights checks the samples and
 * records their extremes, which bounds, shapeCenter and CreateShape rely on, so samples and
 * extremes must change together.
 */
#include "engine/core/Transform.h"
#include "engine/physics/HeightFieldCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

bool HeightFieldCollider::SetHeights(int columns, int rows, float spacing, std::vector<float> heights) {
  // Written as !(spacing > 0) so that NaN is refused too. The count tests come first, so negative
  // counts do not reach the size_t casts.
  if (columns < 2 || rows < 2 || !(spacing > 0.f) ||
      heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows)) {
    Debug::LogError("HeightFieldCollider: grid " + std::to_string(columns) + "x" + std::to_string(rows) +
                    " spacing " + std::to_string(spacing) + " with " + std::to_string(heights.size()) +
                    " heights on " + name() + " is not a valid grid; keeping the previous one");
    return false;
  }
  // Done before the extremes are taken: NaN breaks the ordering minmax_element needs, and an
  // infinity would spoil the bounds.
  for (float& h : heights) {
    if (!std::isfinite(h)) h = 0.f;
  }
  columns_ = columns;
  rows_ = rows;
  spacing_ = spacing;
  heights_ = std::move(heights);
  auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
  minHeight_ = *lo;
  maxHeight_ = *hi;
  MarkShapeDirty();
  return true;
}

float HeightFieldCollider::SampleHeight(float x, float z) const {
  if (heights_.empty()) return 0.f;
  float fx = x / spacing_, fz = z / spacing_;
  if (fx < 0.f || fz < 0.f || fx > columns_ - 1 || fz > rows_ - 1) return 0.f;
  // On the far edge the last cell is used with full weight: of 5 columns, fx = 4 gives c = 3 and
  // tx = 1, so c + 1 stays inside.
  int c = std::min(static_cast<int>(fx), columns_ - 2);
  int r = std::min(static_cast<int>(fz), rows_ - 2);
  float tx = fx - c, tz = fz - r;
  auto at = [&](int cc, int rr) { return heights_[static_cast<size_t>(rr) * columns_ + cc]; };
  // Corner heights 0, 2 and 4, 6 sampled mid-cell give a = 1, b = 5 and a result of 3.
  float a = at(c, r) + (at(c + 1, r) - at(c, r)) * tx;
  float b = at(c, r + 1) + (at(c + 1, r + 1) - at(c, r + 1)) * tx;
  return a + (b - a) * tz;
}

vec3 HeightFieldCollider::shapeCenter() const {
  return vec3((columns_ - 1) * spacing_ * 0.5f, (minHeight_ + maxHeight_) * 0.5f, (rows_ - 1) * spacing_ * 0.5f);
}

Bounds HeightFieldCollider::bounds() const {
  vec3 c = shapeCenter();
  // The grid starts at local x = z = 0, so the centre's x and z double as half extents.
  return LocalBoxToWorld(c, vec3(c.x, (maxHeight_ - minHeight_) * 0.5f, c.z));
}

std::unique_ptr<ColliderShape> HeightFieldCollider::CreateShape(const vec3& scale) const {
  if (heights_.empty()) return nullptr;
  auto out = std::make_unique<ColliderShape>();
  out->heights = heights_;
  // Bullet centres the grid on its origin (x, z) and halfway between the height extremes (y).
  auto field = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, out->heights.data(), minHeight_,
                                                           maxHeight_, 1, false);
  // Bullet's samples lie 1 apart, so the spacing goes into the scale.
  field->setLocalScaling(btVector3(spacing_ * scale.x, scale.y, spacing_ * scale.z));
  out->shape = std::move(field);
  return out;
}

}  // namespace engine
