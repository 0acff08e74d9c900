#pragma once
// A value from 0 to 1 set by dragging along the slider's widget (its background): the
// foreground shows the value (a Filled sprite's fill amount, else its width or height
// along the slider) and the thumb, when there is one, sits at it. With `steps` above 1
// the value snaps to that many evenly spaced values. With the focus, the arrows along its
// direction move it a step (a tenth without steps).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<Slider&, float> onChange;
  Direction direction = Direction::LeftToRight;
  int steps = 0;

  float value() const { return value_; }
  void SetValue(float value, bool notify = true);  // clamped to 0..1, snapped to steps
  Widget* foreground() const;
  void SetForeground(Widget* widget);
  Transform* thumb() const;
  void SetThumb(Transform* thumb);

  void Start() override;
  void OnPointerPress(bool pressed, const PointerEvent& e) override;
  bool OnDragStart(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool OnNavigate(const vec2& direction) override;

 private:
  bool horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void SetFromScreen(const vec2& pixels);
  void Show();

  float value_ = 0.f;
  Ref<Widget> foreground_;
  Ref<Transform> thumb_;
};

}  // namespace engine
