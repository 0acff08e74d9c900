/*
 * Builds the quads and polygons that show one atlas sprite on a widget. The setters mark the
 * geometry as changed only when a value really differs; OnFill then looks the sprite up by name
 * and takes the path for its type. The partial fills cut the shape first and find texture
 * coordinates for the cut points through UvAt, so the picture is cropped, not squeezed.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteAtlas.h"

namespace engine {
namespace {
vec2 UvAt(const Rect& r, const vec4& uv, const vec2& p) {
  const vec2 t((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
  return vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
}

// Where a ray from `centre` at `degrees` leaves the rectangle.
vec2 Boundary(const Rect& r, const vec2& centre, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const vec2 d(std::cos(a), std::sin(a));
  // Each axis gives the distance to the side the ray faces, and the smallest is the side it meets
  // first. From the middle of a 100 x 50 rectangle at 45 degrees these are 70.7 and 35.4, so it
  // leaves through the top. The 1e-6 limits matter when the centre lies on an edge: a cosine or
  // sine that should be zero comes out as a tiny number, and would give a distance of 0 and put
  // the point on the centre.
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
  return centre + d * std::max(t, 0.f);
}
}  // namespace

void Sprite::SetSpriteName(std::string name) {
  if (name == spriteName_) return;
  spriteName_ = std::move(name);
  MarkGeometryChanged();
}
void Sprite::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  MarkGeometryChanged();
}
void Sprite::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  MarkGeometryChanged();
}
void Sprite::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkGeometryChanged();
}
void Sprite::SetInvert(bool invert) {
  if (invert == invert_) return;
  invert_ = invert;
  MarkGeometryChanged();
}
void Sprite::SetFillCenter(bool on) {
  if (on == fillCenter_) return;
  fillCenter_ = on;
  MarkGeometryChanged();
}

vec2 Sprite::naturalSize() const { return SpriteAtlas::Shared().Find(spriteName_).size; }
void Sprite::MakePixelPerfect() { SetSize(naturalSize()); }
bool Sprite::hasSprite() const { return SpriteAtlas::Shared().Has(spriteName_); }

void Sprite::OnFill(WidgetGeometry& g, float) {
  const SpriteAtlas::Sprite& s = SpriteAtlas::Shared().Find(spriteName_);
  const Rect r = localRect();
  if (r.width <= 0.f || r.height <= 0.f) return;
  switch (type_) {
    case Type::Simple:
      g.AddQuad(vec2(r.xMin(), r.yMin()), vec2(r.xMax(), r.yMax()), vec2(s.uv.x, s.uv.y), vec2(s.uv.z, s.uv.w),
                CanvasMode::Atlas);
      break;
    // A missing sprite gets no borders, which leaves only the middle cell, stretched over the
    // whole rectangle.
    case Type::Sliced: FillSliced(g, r, s.uv, s.size, s.missing ? vec4(0.f) : s.border); break;
    case Type::Filled:
      if (fillAmount_ <= 0.f) break;
      if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) FillPart(g, r, s.uv);
      else FillRadial(g, r, s.uv);
      break;
  }
}

void Sprite::FillSliced(WidgetGeometry& g, const Rect& r, const vec4& uv, const vec2& size, const vec4& border) const {
  // Borders shrink together when the widget is smaller than they are.
  const float fx = std::min(1.f, r.width / std::max(border.x + border.z, 1e-6f));
  const float fy = std::min(1.f, r.height / std::max(border.y + border.w, 1e-6f));
  // The border holds left, bottom, right and top in x, y, z, w. Bottom and top borders of 20 each
  // on a height of 30 give fy = 0.75: 15 each, and an empty middle row.
  const float xs[] = {r.xMin(), r.xMin() + border.x * fx, r.xMax() - border.z * fx, r.xMax()};
  const float ys[] = {r.yMin(), r.yMin() + border.y * fy, r.yMax() - border.w * fy, r.yMax()};
  const vec2 uvPerUnit((uv.z - uv.x) / std::max(size.x, 1e-6f), (uv.w - uv.y) / std::max(size.y, 1e-6f));
  // The texture cuts use the full borders, without fx and fy, so a shrunken border still shows its
  // whole picture.
  const float us[] = {uv.x, uv.x + border.x * uvPerUnit.x, uv.z - border.z * uvPerUnit.x, uv.z};
  const float vs[] = {uv.y, uv.y + border.y * uvPerUnit.y, uv.w - border.w * uvPerUnit.y, uv.w};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) continue;
      g.AddQuad(vec2(xs[i], ys[j]), vec2(xs[i + 1], ys[j + 1]), vec2(us[i], vs[j]), vec2(us[i + 1], vs[j + 1]),
                CanvasMode::Atlas);
    }
  }
}

void Sprite::FillPart(WidgetGeometry& g, const Rect& r, const vec4& uv) const {
  vec2 p0(r.xMin(), r.yMin()), p1(r.xMax(), r.yMax());
  if (fillMethod_ == FillMethod::Horizontal) {
    const float w = r.width * fillAmount_;
    if (invert_) p0.x = r.xMax() - w;
    else p1.x = r.xMin() + w;
  } else {
    const float h = r.height * fillAmount_;
    if (invert_) p0.y = r.yMax() - h;
    else p1.y = r.yMin() + h;
  }
  g.AddQuad(p0, p1, UvAt(r, uv, p0), UvAt(r, uv, p1), CanvasMode::Atlas);
}

// A fan from the centre of the turn: the first edge point, the corners passed, the last.
void Sprite::FillRadial(WidgetGeometry& g, const Rect& r, const vec4& uv) const {
  vec2 centre = r.center();
  // Angles run counter-clockwise from the right, so 90 is the top. A start and a span describe the
  // full arc, of which fillAmount_ takes a share.
  float start = 90.f, span = 360.f;
  if (fillMethod_ == FillMethod::Radial180) centre = vec2(r.center().x, r.yMin()), start = 180.f, span = 180.f;
  if (fillMethod_ == FillMethod::Radial90) centre = vec2(r.xMin(), r.yMin()), start = 90.f, span = 90.f;
  const float turn = invert_ ? 1.f : -1.f;  // clockwise turns down the angles
  // An inverted Radial90 starts at 0 and turns up to 90. Radial360 ends where it starts, so it
  // needs no shift.
  if (invert_ && fillMethod_ != FillMethod::Radial360) start -= span;  // the other end of the arc
  const float sweep = span * fillAmount_;
  std::vector<std::pair<float, vec2>> points;  // by how far along the sweep
  points.emplace_back(0.f, Boundary(r, centre, start));
  for (const vec2& corner : {vec2(r.xMin(), r.yMin()), vec2(r.xMax(), r.yMin()), vec2(r.xMax(), r.yMax()), vec2(r.xMin(), r.yMax())}) {
    const vec2 d = corner - centre;
    // For Radial90 the centre is itself a corner and has no angle.
    if (glm::length(d) < 1e-4f) continue;
    float along = (std::atan2(d.y, d.x) * Mathf::Rad2Deg - start) * turn;
    // Brings negative angles into 0..360. For a square with Radial360 half filled, the top right
    // corner lies 45 along and the bottom right 135, both within the sweep of 180; the top left
    // gives -45, becomes 315 and stays out.
    along = std::fmod(std::fmod(along, 360.f) + 360.f, 360.f);
    // The margins drop corners that coincide with the two end points, which are added on their
    // own.
    if (along > 1e-3f && along < sweep - 1e-3f) points.emplace_back(along, corner);
  }
  points.emplace_back(sweep, Boundary(r, centre, start + turn * sweep));
  // The corners were visited in a fixed order, not the turn's; unsorted, the outline would cross
  // itself.
  std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<vec2> corners{centre}, uvs{UvAt(r, uv, centre)};
  for (const auto& [along, p] : points) {
    corners.push_back(p);
    uvs.push_back(UvAt(r, uv, p));
  }
  g.AddPolygon(corners, uvs, CanvasMode::Atlas);
}

}  // namespace engine
