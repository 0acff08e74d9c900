#pragma once
// A scroll view's bar: a background widget (this object's) with a foreground widget that
// shows which part of the content is in view: `barSize` (0..1) of the length at `value`
// (0 at the left or top, 1 at the right or bottom). Dragging it moves the view; the view
// keeps it in step with its own movement.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollBar : public Selectable, public IDragHandler {
 public:
  enum class Direction { Horizontal, Vertical };
  Direction direction = Direction::Horizontal;
  Event<ScrollBar&, float> onChange;

  float value() const { return value_; }
  void SetValue(float value, bool notify = true);
  float barSize() const { return barSize_; }
  void SetBarSize(float size);
  Widget* foreground() const;
  void SetForeground(Widget* widget);

  void Start() override;
  bool OnDragStart(const PointerEvent& e) override { return interactable(); }
  void OnDrag(const PointerEvent& e) override;

 private:
  void Show();
  float value_ = 0.f, barSize_ = 1.f;
  Ref<Widget> foreground_;
};

}  // namespace engine
