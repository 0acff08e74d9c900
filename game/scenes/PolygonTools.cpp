/*
 * Computes areas, insets, hulls and distances for flat outlines given as corner lists, where the
 * last corner joins back to the first. The functions keep no state. Inset relies on
 * counter-clockwise order to know which side is inwards, and ConvexHull returns its corners in
 * that order, so a hull can be passed straight on to it.
 */
#include "scenes/PolygonTools.h"

#include <algorithm>
#include <cmath>

using engine::vec2;

namespace {
float Cross(const vec2& a, const vec2& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

float PolygonTools::Area(const std::vector<vec2>& p) {
  float area = 0.f;
  // Shoelace sum. The square (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0, and half of that is 4.
  for (size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

vec2 PolygonTools::Centroid(const std::vector<vec2>& p) {
  vec2 sum(0.f);
  for (const vec2& v : p) sum += v;
  // The mean of the corners, not the centre of the area: extra corners along one side pull it that
  // way. An empty outline gives (0, 0).
  return p.empty() ? sum : sum / static_cast<float>(p.size());
}

std::vector<vec2> PolygonTools::Inset(const std::vector<vec2>& p, float distance) {
  const size_t n = p.size();
  if (n < 3) return {};
  std::vector<vec2> origin(n), dir(n);
  for (size_t i = 0; i < n; ++i) {
    const vec2 d = p[(i + 1) % n] - p[i];
    const float len = glm::length(d);
    // Repeated corners have no direction; +x stands in to avoid dividing by zero.
    dir[i] = len > 1e-5f ? d / len : vec2(1.f, 0.f);
    origin[i] = p[i] + vec2(-dir[i].y, dir[i].x) * distance;
  }
  std::vector<vec2> out(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t prev = (i + n - 1) % n;
    // For unit directions this is the sine of the turn, so a tiny value means the sides are in
    // line and have no usable crossing point.
    const float denom = Cross(dir[prev], dir[i]);
    if (std::fabs(denom) < 1e-3f) {
      out[i] = origin[i];
      continue;
    }
    out[i] = origin[prev] + dir[prev] * (Cross(origin[i] - origin[prev], dir[i]) / denom);
  }
  // A side that turned round means the outline collapsed.
  for (size_t i = 0; i < n; ++i) {
    // A 10 x 4 rectangle inset by 3 has its short sides running from 3 to 1, against their old
    // direction, so the result is empty.
    if (glm::dot(out[(i + 1) % n] - out[i], dir[i]) <= 0.f) return {};
  }
  return Area(out) > 1.f ? out : std::vector<vec2>{};
}

std::vector<vec2> PolygonTools::ConvexHull(std::vector<vec2> pts) {
  // Monotone chain: sorted by x, then y, the points are swept once for the lower hull and once
  // back for the upper. Popping on a cross product of zero also drops duplicates and points along
  // a side.
  std::sort(pts.begin(), pts.end(), [](const vec2& a, const vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<vec2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], pts[i] - hull[k - 2]) <= 0.f) --k;
    hull[k++] = pts[i];
  }
  // The bound t protects the finished lower hull from being popped by the upper sweep.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 1] - hull[k - 2], pts[i - 1] - hull[k - 2]) <= 0.f) --k;
    hull[k++] = pts[i - 1];
  }
  // The return sweep ends on the starting point, so the repeated last corner is cut.
  hull.resize(k - 1);
  return hull;
}

bool PolygonTools::Contains(const std::vector<vec2>& p, const vec2& q) {
  bool inside = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    // Counts sides crossed by a ray towards +x; an odd count is inside. The first test treats a
    // corner as belonging to one side only, and it skips level sides, so the division never meets
    // zero.
    if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

float PolygonTools::DistanceToSegment(const vec2& q, const vec2& a, const vec2& b) {
  const vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping keeps the foot of the perpendicular on the segment; a zero-length segment is treated
  // as the point a.
  const float t = len2 > 0.f ? std::clamp(glm::dot(q - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(q - (a + ab * t));
}

float PolygonTools::DistanceToOutline(const std::vector<vec2>& p, const vec2& q) {
  // Remains the result for an empty outline. The distance has no sign, so inside and outside look
  // alike.
  float best = 1e30f;
  for (size_t i = 0; i < p.size(); ++i) best = std::min(best, DistanceToSegment(q, p[i], p[(i + 1) % p.size()]));
  return best;
}
