#pragma once
// A group of widgets drawn together: the widgets below it (down to the next panel) share
// its draw calls, its alpha and its clipping. Panels nest: an inner panel draws after its
// outer one when their depths are equal, inherits its alpha, and clips to both rectangles.
//
// Clipping (SoftClip): only what lies inside the clip region shows, and the last
// `clipSoftness` units inside each edge fade out. The region is `baseClipRegion` (centre x,
// y and width, height in the panel's own units) moved by `clipOffset`; a scroll view moves
// the panel's object and the offset the other way, so the window stays put on screen while
// the content slides. Touches outside the region do not reach the widgets inside.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Canvas.h"

namespace engine {

class Panel final : public Behaviour {
 public:
  enum class Clipping { None, SoftClip };

  int depth = 0;  // panels of one root draw in increasing depth
  Clipping clipping = Clipping::None;
  vec4 baseClipRegion{0.f, 0.f, 300.f, 200.f};  // centre x, y, width, height (units)
  vec2 clipOffset{0.f};                         // units
  vec2 clipSoftness{4.f, 4.f};                  // units faded inside the left/right and bottom/top edges

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // 0..1, for everything the panel draws
  // Alpha times the alpha above it, as last drawn.
  float finalAlpha() const { return finalAlpha_; }

  void SetClipRegion(const vec4& centreAndSize) { baseClipRegion = centreAndSize; }
  // The clip region in the panel's own units (offset included).
  Rect clipRect() const;
  // Its rectangle in window pixels (a bounding box when the panel is turned).
  Rect screenClipRect() const;
  bool clips() const { return clipping != Clipping::None; }

  // --- for the UI system ---
  CanvasMesh& mesh() { return mesh_; }
  void SetFinalAlpha(float a) { finalAlpha_ = a; }

 private:
  float alpha_ = 1.f;
  float finalAlpha_ = 1.f;
  CanvasMesh mesh_;
};

}  // namespace engine
