#pragma once
// Small plane-geometry helpers on polygons in the x-z plane (vec2 = (x, z)), counter-clockwise
// seen from above unless said otherwise.
#include <vector>

#include "engine/math/Mathf.h"

class PolygonTools {
 public:
  // Signed area: positive for counter-clockwise outlines.
  static float Area(const std::vector<engine::vec2>& polygon);
  static engine::vec2 Centroid(const std::vector<engine::vec2>& polygon);
  // Every side moved inwards by distance (a convex outline stays convex); empty when the
  // outline would vanish (too thin for that distance).
  static std::vector<engine::vec2> Inset(const std::vector<engine::vec2>& polygon, float distance);
  // Counter-clockwise hull of the points.
  static std::vector<engine::vec2> ConvexHull(std::vector<engine::vec2> points);
  static bool Contains(const std::vector<engine::vec2>& polygon, const engine::vec2& point);
  // Distance from the point to the nearest side.
  static float DistanceToOutline(const std::vector<engine::vec2>& polygon, const engine::vec2& point);
  // Distance from the point to the segment a-b.
  static float DistanceToSegment(const engine::vec2& point, const engine::vec2& a, const engine::vec2& b);
};
