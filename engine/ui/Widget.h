#pragma once
// The base of every drawn thing of the interface (Sprite, Label, TextureWidget): a
// rectangle of `size` interface units around its object's origin, placed by `pivot`
// (0..1: (0, 0) the origin is the lower left corner, (0.5, 0.5) the centre), with a depth,
// a colour and an alpha. Effects animate widgets through their transform (position,
// rotation, scale), SetAlpha and SetColor like any other object.
//
// Alpha is inherited: what a widget shows is its alpha times that of the nearest widget or
// panel above it, so fading a button fades its label too (finalAlpha()).
//
// Anchors pin a widget to its parent's rectangle: the parent widget's, or, when the parent
// has none, the screen's. Per axis, min and max are points of that rectangle (0 left or
// bottom, 1 right or top). A pinned axis puts the pivot at min plus an offset and keeps the
// size; a stretched axis puts the edges at min and max (plus their offsets). The UI system applies
// anchors to every widget under a root (shown or not) when the window's size changes, when
// anchors are set and when the parent's rectangle changes; in between the transform is free
// for effects. Stretching ignores the widget's own scale.
//
// raycastTarget: whether touches stop at this widget (sprites and textures do by default,
// labels do not). A touch goes to the first object from the widget upwards that handles it
// (a Button on the widget or a parent, a ScrollView above a list, ...).
//
// Subclasses describe their look in OnFill, in their own units around the pivot; the UI
// system calls it only when the look changed (MarkGeometryChanged) or the window's scale
// did, and otherwise only moves and recolours the cached vertices.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Canvas.h"

namespace engine {

class Panel;
class Texture2D;
class UIRoot;

struct WidgetVertex {
  vec2 position{0.f};  // widget units around the pivot
  vec2 uv{0.f};
  vec4 color{1.f};     // straight RGBA
  CanvasMode mode = CanvasMode::Atlas;
  bool tinted = true;  // multiplied by the widget's colour (a label's outline is not)
};

struct WidgetGeometry {
  std::vector<WidgetVertex> vertices;
  std::vector<std::uint32_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Corners p0 (lower left) to p1 (upper right), uv0 at p0 and uv1 at p1.
  void AddQuad(vec2 p0, vec2 p1, vec2 uv0, vec2 uv1, CanvasMode mode, const vec4& color = vec4(1.f),
               bool tinted = true);
  // A convex polygon (corners in order) as a triangle fan, with its uvs.
  void AddPolygon(const std::vector<vec2>& corners, const std::vector<vec2>& uvs, CanvasMode mode,
                  const vec4& color = vec4(1.f));
};

struct AnchorAxis {
  bool enabled = false;
  float min = 0.5f, max = 0.5f;  // points of the parent's rectangle, 0..1
  float offsetMin = 0.f;         // units: from min to the lower edge (pinned: to the pivot)
  float offsetMax = 0.f;         // units: from max to the upper edge (stretching only)
  bool stretch = false;          // edges to the points (else the pivot is pinned to min, size kept)
};

struct WidgetAnchors {
  AnchorAxis x, y;
  bool any() const { return x.enabled || y.enabled; }
};

class Widget : public Behaviour {
 public:
  Widget() { ++layoutChanges_; }
  ~Widget() override { ++layoutChanges_; }
  // Counts every new or gone widget and every change of a widget's anchors, size or pivot:
  // while it stands still, widgets that are switched off need no new layout.
  static unsigned LayoutChanges() { return layoutChanges_; }
  // --- placement (interface units) ---
  int depth() const { return depth_; }
  void SetDepth(int depth);
  vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  void SetSize(const vec2& size);  // negative sizes become 0
  void SetWidth(float w) { SetSize(vec2(w, size_.y)); }
  void SetHeight(float h) { SetSize(vec2(size_.x, h)); }
  vec2 pivot() const { return pivot_; }
  void SetPivot(const vec2& pivot);
  // The rectangle in the widget's own space (its pivot at the origin).
  Rect localRect() const;

  // --- look ---
  const vec4& color() const { return color_; }
  void SetColor(const vec4& color);
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // 0..1
  // Alpha times the alpha above it, as last drawn (1 before the first frame).
  float finalAlpha() const { return finalAlpha_; }
  bool raycastTarget = true;

  // --- anchors ---
  const WidgetAnchors& anchors() const { return anchors_; }
  void SetAnchors(const WidgetAnchors& anchors);
  // Pins the pivot to a point of the parent's rectangle (0..1 each way), offset in units.
  void AnchorPoint(const vec2& point, const vec2& offset = vec2(0.f));
  // Stretches the edges to points of the parent's rectangle; insets move the lower-left
  // and upper-right edges (positive insets move them right/up).
  void AnchorStretch(const vec2& minPoint, const vec2& maxPoint, const vec2& lowerLeftInset = vec2(0.f),
                     const vec2& upperRightInset = vec2(0.f));
  void ClearAnchors();
  // Places the widget by its anchors inside the parent's rectangle (parent space).
  void ApplyAnchors(const Rect& parentRect);

  // --- where it is (window pixels, from this frame's transforms) ---
  UIRoot* root() const;
  Rect screenRect() const;  // bounding box
  vec2 screenCenter() const;
  bool ContainsScreenPoint(const vec2& pixels) const;
  // A window point in the widget's own units (its pivot at the origin).
  vec2 ScreenToLocal(const vec2& pixels) const;
  Panel* panel() const;  // the panel that drew it last

  // --- geometry ---
  // The look changed: OnFill runs again before the next frame is drawn.
  void MarkGeometryChanged() { ++geometryStamp_; }
  // Textures other than the shared sprite and glyph atlases draw in their own batch.
  virtual const Texture2D* texture() const { return nullptr; }
  // The circular window of a texture widget (see CanvasBatch::circle).
  virtual vec4 circleMask() const { return vec4(0.f); }

  // --- for the UI system ---
  // Brings the window-pixel vertices up to date (inheritedAlpha: the final alpha of the
  // widget or panel above); true when they changed.
  bool UpdateOutput(const UIRoot& root, float inheritedAlpha, Panel* panel);
  const std::vector<CanvasVertex>& output() const { return output_; }
  const std::vector<std::uint32_t>& outputIndices() const { return geometry_.indices; }
  std::uint64_t outputVersion() const { return outputVersion_; }
  bool anchorsPending(const Rect& parentRect) const;

 protected:
  // Fills the look in widget units around the pivot; pixelsPerUnit is the window's scale
  // (text draws its glyphs at that many pixels per unit).
  virtual void OnFill(WidgetGeometry& geometry, float pixelsPerUnit) = 0;
  // After SetSize or SetPivot (default: the look changes).
  virtual void OnRectChanged() { MarkGeometryChanged(); }

 private:
  inline static unsigned layoutChanges_ = 0;
  bool PlacesChildren() const;
  void Refill(const UIRoot& root);
  void Reproject(const UIRoot& root, float finalAlpha);

  int depth_ = 0;
  vec2 size_{100.f, 100.f};
  vec2 pivot_{0.5f, 0.5f};
  vec4 color_{1.f};
  float alpha_ = 1.f;
  float finalAlpha_ = 1.f;
  WidgetAnchors anchors_;
  bool anchorsDirty_ = false;
  Rect laidOutIn_{};

  WidgetGeometry geometry_;
  std::vector<CanvasVertex> output_;
  std::uint64_t outputVersion_ = 0;
  std::uint64_t geometryStamp_ = 1, filledStamp_ = 0;
  std::uint64_t colorStamp_ = 1, outputColorStamp_ = 0;
  unsigned filledScale_ = 0, outputScale_ = 0;
  unsigned outputTransform_ = ~0u;
  float outputAlpha_ = -1.f;
  mutable Ref<UIRoot> root_;
  Ref<Panel> panel_;
};

}  // namespace engine
