#pragma once
// A list that slides under its panel's clip window (on the panel's object; the content is
// the panel's children). Dragging moves the content along the allowed axes; let go, it
// glides on and slows down (momentum), and content dragged past its ends springs back
// into the window (content shorter than the window rests at its top left). The mouse wheel
// scrolls too. A drag starts only after the pointer moved UISystem::kDragThreshold units,
// so a tap on a row is still a tap on the row's button.
//
// The content moves by moving the panel's object, with the clip offset moved the other
// way: the window stays put on screen. Its scroll bars follow the movement and move the
// content when dragged.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class Panel;
class ScrollBar;

class ScrollView : public Behaviour, public IDragHandler, public IScrollHandler {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  float dampen = 6.f;             // per second: how fast the glide slows
  float springStrength = 13.f;    // per second, of the spring back
  float scrollWheelStep = 40.f;   // units a wheel step moves
  vec2 padding{0.f};              // units of room kept around the content (clear of the soft edges)
  Event<> onDragStarted, onDragFinished;

  Panel* panel() const;
  // The content's rectangle in the panel's own units (every active widget below it, and
  // the padding around them).
  Rect contentBounds() const;
  // Moves the content by that many units (in the panel's parent space).
  void MoveRelative(const vec2& units);
  // The move that would bring the content back inside the window (zero when it is).
  vec2 ConstrainOffset() const;
  // Springs the content back inside the window, or jumps there when instant; false when it
  // already was inside.
  bool RestrictWithinBounds(bool instant);
  // Where the window is along the content: 0 at the left/top end, 1 at the right/bottom.
  vec2 dragAmount() const;
  void SetDragAmount(float x, float y);
  void ResetPosition() { SetDragAmount(0.f, 0.f); }
  bool isDragging() const { return dragging_; }
  const vec2& velocity() const { return velocity_; }  // units per second

  ScrollBar* horizontalBar() const;
  ScrollBar* verticalBar() const;
  void SetScrollBars(ScrollBar* horizontal, ScrollBar* vertical);

  bool OnDragStart(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;
  bool dragNeedsThreshold() const override { return true; }
  void OnScroll(const vec2& delta, const PointerEvent& e) override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  vec2 Along(const vec2& v) const;
  vec2 ToParent(const vec2& rootUnits) const;
  void UpdateBars();
  void OnBarChanged();

  bool dragging_ = false;
  vec2 velocity_{0.f};
  Ref<ScrollBar> horizontalBar_, verticalBar_;
  bool movingBars_ = false;
};

}  // namespace engine
