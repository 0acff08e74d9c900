#pragma once
// A drag area of the menu stage: turns a finger (or the mouse) dragging over the screen
// into a per-frame movement that the orbit camera reads. Drags that begin on an excluded
// rectangle (where the screen's buttons sit, in fractions of the screen's size) never
// move the camera. On top of the rectangles, a press that lands on an interface button
// or other widget that takes presses is not a drag either, so clicking a button never
// turns the car.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"

class GestureRecognition : public engine::Behaviour {
 public:
  static constexpr float kTouchMoveThreshold = 5.f;    // squared pixels before a touch counts as a move
  static constexpr float kMouseMoveThreshold = 0.01f;  // squared pixels before the mouse counts as a move

  engine::vec2 deltaMove{0.f};  // pixels moved in the last frame
  bool isMove = false;
  engine::vec2 touch0Pos{0.f};  // pixels, the followed pointer's last position
  // Excluded rectangles: x, y, width, height as fractions of the screen (origin lower left).
  std::vector<engine::Rect> exceptRegions;
  bool isInActiveState = false;
  int fingerId = -1;

  // Whether a drag may start at this window point (pixels), on a screen of this size.
  bool IsAllowed(const engine::vec2& point, const engine::vec2& screen) const;

  void Update() override;
  void OnDisable() override;

 private:
  void UpdateTouches();
  void UpdateMouse();
  void EndDrag();
  bool OnInterface(const engine::vec2& point) const;
  engine::vec2 ScreenSize() const;
  bool mouseHeld_ = false;
};
