/*
 * Turns a widget's size, pivot, anchors, colour and transform into window-pixel vertices, and maps
 * window points back into its own space for hit tests. Setters store a value and, where it
 * matters, raise a stamp or counter; UpdateOutput later compares the stamps with those of the last
 * output. A geometry or scale change runs Refill and then Reproject, while a move, tint or fade
 * needs Reproject alone. Layout calls anchorsPending and ApplyAnchors before that, so the size and
 * position are settled when vertices are built.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {
// Clamped first so that the cast cannot wrap; 0.5 becomes 128, as 127.5 rounds away from zero.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// The widget's space to window pixels: root space scaled and moved so the root's origin is
// the window's centre.
glm::mat4 ScreenFromLocal(const UIRoot& root, const Transform& t) { return root.screenFromWorld() * t.localToWorldMatrix(); }

vec2 Apply(const glm::mat4& m, const vec2& p) { return vec2(m * vec4(p, 0.f, 1.f)); }

// Half of a pixel's rounding for a widget that is not turned: its pivot lands on a whole
// pixel, so text and sprite edges stay sharp.
vec2 SnapOffset(const glm::mat4& m) {
  // These two terms vanish when the widget's axes stay parallel to the screen's. A pivot at x =
  // 100.3 then gives -0.3, added to every vertex alike, so the shape keeps its size.
  const bool straight = std::fabs(m[0][1]) < 1e-4f && std::fabs(m[1][0]) < 1e-4f;
  if (!straight) return vec2(0.f);
  const vec2 p(m[3]);
  return vec2(std::round(p.x) - p.x, std::round(p.y) - p.y);
}
}  // namespace

void WidgetGeometry::AddQuad(vec2 p0, vec2 p1, vec2 uv0, vec2 uv1, CanvasMode mode, const vec4& color, bool tinted) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({p0, uv0, color, mode, tinted});
  vertices.push_back({vec2(p1.x, p0.y), vec2(uv1.x, uv0.y), color, mode, tinted});
  vertices.push_back({p1, uv1, color, mode, tinted});
  vertices.push_back({vec2(p0.x, p1.y), vec2(uv0.x, uv1.y), color, mode, tinted});
  // Two triangles sharing the diagonal from p0 to p1; base lets several quads follow one another
  // in one list.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void WidgetGeometry::AddPolygon(const std::vector<vec2>& corners, const std::vector<vec2>& uvs, CanvasMode mode,
                                const vec4& color) {
  if (corners.size() < 3 || uvs.size() != corners.size()) return;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], uvs[i], color, mode, true});
  // A fan from the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4). This suits convex
  // outlines.
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

// No stamp is needed: CollectGroups sorts by depth at each gathering, and a new order of widgets
// changes the mesh signature.
void Widget::SetDepth(int depth) { depth_ = depth; }

// Children are placed in its rectangle: a change of its size or pivot may move them (a
// widget still being built has none yet, as far as the layout knows).
bool Widget::PlacesChildren() const { return !attached() || transform().childCount() > 0; }

void Widget::SetSize(const vec2& size) {
  const vec2 s = glm::max(size, vec2(0.f));
  // Stops a repeat of the same size, which ApplyAnchors passes on unstretched axes, from calling
  // OnRectChanged.
  if (s == size_) return;
  size_ = s;
  if (PlacesChildren()) ++layoutChanges_;
  OnRectChanged();
}

void Widget::SetPivot(const vec2& pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  if (PlacesChildren()) ++layoutChanges_;
  OnRectChanged();
}

// The origin is the pivot: a size of 100 by 40 with pivot (0.5, 0.5) spans -50..50 and -20..20.
Rect Widget::localRect() const { return Rect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void Widget::SetColor(const vec4& color) {
  if (color == color_) return;
  color_ = color;
  // Colour is applied in Reproject, so the geometry need not be filled again.
  ++colorStamp_;
}

void Widget::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.f, 1.f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  ++colorStamp_;
}

void Widget::SetAnchors(const WidgetAnchors& anchors) {
  anchors_ = anchors;
  anchorsDirty_ = true;
  // Lets LayoutAnchors notice new anchors on a hidden widget, which it otherwise passes over.
  ++layoutChanges_;
}

void Widget::AnchorPoint(const vec2& point, const vec2& offset) {
  WidgetAnchors a;
  a.x = AnchorAxis{true, point.x, point.x, offset.x, 0.f, false};
  a.y = AnchorAxis{true, point.y, point.y, offset.y, 0.f, false};
  SetAnchors(a);
}

void Widget::AnchorStretch(const vec2& minPoint, const vec2& maxPoint, const vec2& lowerLeftInset,
                           const vec2& upperRightInset) {
  WidgetAnchors a;
  a.x = AnchorAxis{true, minPoint.x, maxPoint.x, lowerLeftInset.x, upperRightInset.x, true};
  a.y = AnchorAxis{true, minPoint.y, maxPoint.y, lowerLeftInset.y, upperRightInset.y, true};
  SetAnchors(a);
}

void Widget::ClearAnchors() { SetAnchors(WidgetAnchors{}); }

bool Widget::anchorsPending(const Rect& parentRect) const {
  if (!anchors_.any()) return false;
  return anchorsDirty_ || parentRect.x != laidOutIn_.x || parentRect.y != laidOutIn_.y ||
         parentRect.width != laidOutIn_.width || parentRect.height != laidOutIn_.height;
}

void Widget::ApplyAnchors(const Rect& parent) {
  anchorsDirty_ = false;
  laidOutIn_ = parent;
  vec3 position = transform().localPosition();
  vec2 size = size_;
  auto place = [&](const AnchorAxis& a, float lo, float span, float pivot, float& pos, float& extent) {
    if (!a.enabled) return;
    const float from = lo + span * a.min, to = lo + span * a.max;
    if (!a.stretch) {
      pos = from + a.offsetMin;
      return;
    }
    // Offsets are added to both edges, so a negative offsetMax pulls the far edge in. A parent
    // span of 0..200 with points 0 and 1 and offsets 10 and -10 gives extent 180 and, at pivot
    // 0.5, position 10 + 90 = 100. Edges that cross give extent 0.
    extent = std::max(to + a.offsetMax - (from + a.offsetMin), 0.f);
    pos = from + a.offsetMin + pivot * extent;
  };
  place(anchors_.x, parent.x, parent.width, pivot_.x, position.x, size.x);
  place(anchors_.y, parent.y, parent.height, pivot_.y, position.y, size.y);
  // Written only when it differs, so an unmoved widget does not look moved to UpdateOutput.
  if (position != transform().localPosition()) transform().SetLocalPosition(position);
  SetSize(size);
}

Panel* Widget::panel() const { return panel_.get(); }

UIRoot* Widget::root() const {
  if (UIRoot* r = root_.get()) return r;
  UIRoot* r = UIRoot::Of(*this);
  root_ = r;
  return r;
}

Rect Widget::screenRect() const {
  const UIRoot* r = root();
  if (!r) return Rect{};
  const glm::mat4 m = ScreenFromLocal(*r, transform());
  const Rect lr = localRect();
  // All four corners are needed, since after a turn any of them may be the outermost.
  const vec2 corners[] = {{lr.xMin(), lr.yMin()}, {lr.xMax(), lr.yMin()}, {lr.xMax(), lr.yMax()}, {lr.xMin(), lr.yMax()}};
  vec2 lo(1e30f), hi(-1e30f);
  for (const vec2& c : corners) {
    const vec2 p = Apply(m, c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

vec2 Widget::screenCenter() const {
  const UIRoot* r = root();
  if (!r) return vec2(0.f);
  return Apply(ScreenFromLocal(*r, transform()), localRect().center());
}

vec2 Widget::ScreenToLocal(const vec2& pixels) const {
  const UIRoot* r = root();
  if (!r) return vec2(0.f);
  const glm::mat4 m = ScreenFromLocal(*r, transform());
  const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // A widget scaled to nothing has no inverse, so its pivot point (0, 0) is returned.
  if (std::fabs(det) < 1e-12f) return vec2(0.f);
  return Apply(glm::inverse(m), pixels);
}

bool Widget::ContainsScreenPoint(const vec2& pixels) const {
  const UIRoot* r = root();
  if (!r) return false;
  const glm::mat4 m = ScreenFromLocal(*r, transform());
  const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  if (std::fabs(det) < 1e-12f) return false;  // scaled to nothing
  // Tested in the widget's own space, so a turned widget is hit by its true shape and not by the
  // larger box of screenRect. Edges count as inside.
  const vec2 local = Apply(glm::inverse(m), pixels);
  const Rect lr = localRect();
  return local.x >= lr.xMin() && local.x <= lr.xMax() && local.y >= lr.yMin() && local.y <= lr.yMax();
}

void Widget::Refill(const UIRoot& root) {
  geometry_.Clear();
  OnFill(geometry_, root.pixelsPerUnit());
  filledStamp_ = geometryStamp_;
  filledScale_ = root.scaleStamp();
}

void Widget::Reproject(const UIRoot& root, float finalAlpha) {
  glm::mat4 m = ScreenFromLocal(root, transform());
  const vec2 snap = SnapOffset(m);
  output_.resize(geometry_.vertices.size());
  for (size_t i = 0; i < output_.size(); ++i) {
    const WidgetVertex& v = geometry_.vertices[i];
    const vec2 p = Apply(m, v.position) + snap;
    const vec4 c = v.tinted ? v.color * color_ : v.color;
    // The final alpha scales tinted and untinted vertices alike, so parts that keep their own
    // colour still fade.
    output_[i] = CanvasVertex{p.x, p.y, v.uv.x, v.uv.y, {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w * finalAlpha)},
                              static_cast<float>(v.mode)};
  }
  // BuildBatches compares this number to decide whether the mesh must be filled again.
  ++outputVersion_;
}

bool Widget::UpdateOutput(const UIRoot& root, float inheritedAlpha, Panel* panel) {
  const float finalAlpha = inheritedAlpha * alpha_;
  // Recorded before the early return, because the final alpha, panel and root can change while the
  // vertices stay as they are.
  finalAlpha_ = finalAlpha;
  panel_ = panel;
  root_ = const_cast<UIRoot*>(&root);
  const bool refill = filledStamp_ != geometryStamp_ || filledScale_ != root.scaleStamp();
  if (refill) Refill(root);
  const unsigned pose = transform().version();
  if (!refill && pose == outputTransform_ && colorStamp_ == outputColorStamp_ && finalAlpha == outputAlpha_ &&
      outputScale_ == root.scaleStamp()) {
    return false;
  }
  Reproject(root, finalAlpha);
  outputTransform_ = pose;
  outputColorStamp_ = colorStamp_;
  outputAlpha_ = finalAlpha;
  outputScale_ = root.scaleStamp();
  return true;
}

}  // namespace engine
