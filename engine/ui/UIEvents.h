#pragma once
// What the interface tells the behaviours under the pointer. A behaviour takes part by
// deriving from the handler interfaces it needs; the UI system finds them on the touched
// widget's object or, failing that, on the nearest object above it that has one.
//
//   class UISteerWheel : public engine::Behaviour, public engine::IPointerPressHandler,
//                        public engine::IDragHandler { ... };
//
// Pointers: the mouse (id -1), each finger (its touch's fingerId, so a pedal and the
// steering wheel are held at once), and the script commands' pointers (1000 and up).
// Every event comes on the main thread, at the start of the frame, before any Update.
//
// Press: a pointer went down on the object (true) and came up again (false). With several
// pointers on one object it is told once: at the first press and the last release. A drag
// taken over by a scroll view above releases the press without a click.
// Click: the pointer came up over the object it went down on, and no scroll view took the
// drag meanwhile. A press dragged off the object does not click.
// Hover: some pointer is over the object: the mouse without a button held, or a pointer
// holding it (so a button shows its pressed look only while the finger is on it).
// Drag: the pointer moved while down. Handlers that want taps to stay taps (scroll views)
// ask for a threshold; the others hear every move from the first.
#include "engine/math/Mathf.h"

namespace engine {

class UIRoot;

struct PointerEvent {
  int pointerId = -1;
  vec2 position{0.f};       // window pixels from the lower left corner
  vec2 delta{0.f};          // window pixels since the previous event of this pointer
  vec2 pressPosition{0.f};  // where it went down
  UIRoot* root = nullptr;   // the root of what it touched (for unit conversions)
  // The move in interface units.
  vec2 uiDelta() const;
};

class IPointerPressHandler {
 public:
  virtual ~IPointerPressHandler() = default;
  virtual void OnPointerPress(bool pressed, const PointerEvent& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerHover(bool over, const PointerEvent& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // False refuses this drag (it then goes nowhere).
  virtual bool OnDragStart(const PointerEvent& e) { return true; }
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnDragEnd(const PointerEvent& e) {}
  // True: the drag starts only after the pointer moved UISystem::kDragThreshold units.
  virtual bool dragNeedsThreshold() const { return false; }
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  // The mouse wheel over the object: delta in wheel steps (y up).
  virtual void OnScroll(const vec2& delta, const PointerEvent& e) = 0;
};

}  // namespace engine
