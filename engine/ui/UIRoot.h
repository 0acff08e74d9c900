#pragma once
// The canvas of an interface: the root object of a tree of widgets (a scene's screens, the
// driving HUD, the gallery). It owns the reference resolution and how it is scaled to the
// window, converts between interface units and window pixels, and orders what it draws.
//
// Interface units: the screens are designed on an 800 x 480 reference screen. With the
// default FixedHeight scaling the window's height is always 480 units and its width follows
// the window's shape (640 at 4:3, 800 at 5:3, 853.3 at 16:9, 1120 at 21:9); anchors pin
// widgets to the edges so one layout serves every shape. FitInside keeps all of 800 x 480
// visible instead (the extra space goes to one axis). The origin is the screen's centre,
// x to the right, y up; a child of the root at (0, 0) sits in the middle of the window.
//
// Draw order: roots by sortingOrder; inside a root, panels by depth (then tree order), and
// inside a panel, widgets by depth (then tree order). Hit testing runs in the reverse order,
// so what is drawn on top is touched first. See UISystem for the frame's work.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Canvas.h"

namespace engine {

class UIRoot final : public Behaviour {
 public:
  static constexpr float kReferenceWidth = 800.f;   // units
  static constexpr float kReferenceHeight = 480.f;  // units
  static constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight;

  enum class Scaling { FixedHeight, FitInside };
  Scaling scaling = Scaling::FixedHeight;
  int sortingOrder = 0;  // roots with a higher order draw over the others

  // The window in interface units (e.g. 853.3 x 480 at 16:9).
  vec2 size() const;
  // Window pixels per interface unit (1.5 at 1280 x 720).
  float pixelsPerUnit() const;
  // The window's size in pixels as this root sees it (DeviceInfo's screen).
  vec2 screenPixels() const;
  float aspect() const;
  // The screen as a rectangle of interface units around the origin.
  Rect screenRect() const;

  // Points between window pixels (origin lower left) and interface units (origin centre).
  vec2 ScreenToUi(const vec2& pixels) const;
  vec2 UiToScreen(const vec2& units) const;
  // World space to window pixels (kept until the root moves or the window changes).
  const glm::mat4& screenFromWorld() const;
  // A point of an object's local space in interface units (the root's own space).
  vec2 LocalToUi(const Transform& t, const vec2& local) const;
  vec2 LocalToScreen(const Transform& t, const vec2& local) const { return UiToScreen(LocalToUi(t, local)); }

  // The root above a component's object (nullptr when it is not under one).
  static UIRoot* Of(const Component& c);
  // Enabled roots on active objects, in drawing order.
  static std::vector<UIRoot*> All();

  // Counts every change of the window's size or of the scaling, so widgets can tell when to
  // lay out their text again.
  unsigned scaleStamp() const { return scaleStamp_; }
  // Called by the UI system at the start of its work each frame.
  void RefreshScale();
  // What the widgets outside any panel draw into (the UI system fills it).
  CanvasMesh& mesh() { return mesh_; }

  void OnEnable() override;
  void OnDisable() override;
  ~UIRoot() override;

 private:
  void Unregister();
  bool registered_ = false;
  vec2 lastPixels_{0.f};
  Scaling lastScaling_ = Scaling::FixedHeight;
  unsigned scaleStamp_ = 1;
  CanvasMesh mesh_;
  mutable glm::mat4 screenFromWorld_{1.f};
  mutable unsigned matrixPose_ = ~0u, matrixScale_ = 0;
};

}  // namespace engine
