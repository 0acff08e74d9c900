#pragma once
// Terrain as a grid of heights. The grid has `columns` samples along x and `rows` along z,
// `spacing` metres apart, starting at the object's origin (sample (0, 0) at local (0, h, 0)),
// heights in metres, row-major (index = row * columns + column). Static scenery only.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class HeightFieldCollider final : public Collider {
 public:
  // Needs columns, rows >= 2, spacing > 0 and columns * rows heights; otherwise logs and
  // keeps the previous grid.
  bool SetHeights(int columns, int rows, float spacing, std::vector<float> heights);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float spacing() const { return spacing_; }
  const std::vector<float>& heights() const { return heights_; }
  // Height of the grid at local (x, z), bilinear; 0 outside.
  float SampleHeight(float x, float z) const;

  Bounds bounds() const override;
  std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const override;
  vec3 shapeCenter() const override;

 private:
  int columns_ = 0;
  int rows_ = 0;
  float spacing_ = 1.f;
  float minHeight_ = 0.f;
  float maxHeight_ = 0.f;
  std::vector<float> heights_;
};

}  // namespace engine
