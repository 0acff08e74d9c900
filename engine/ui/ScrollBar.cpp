/*
 * Sizes and places a foreground widget over its background to show a value, and turns drags into
 * value changes. Both setters clamp, ignore equal values and redraw through Show; SetValue alone
 * raises onChange, and only when asked to notify.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

Widget* ScrollBar::foreground() const { return foreground_.get(); }

void ScrollBar::SetForeground(Widget* widget) {
  foreground_ = widget;
  Show();
}

void ScrollBar::Start() {
  Selectable::Start();
  Show();
}

void ScrollBar::SetValue(float value, bool notify) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  Show();
  if (notify) onChange.Raise(*this, value_);
}

void ScrollBar::SetBarSize(float size) {
  size = std::clamp(size, 0.f, 1.f);
  if (size == barSize_) return;
  barSize_ = size;
  Show();
}

// The foreground covers barSize of the background, its free room shared out by value.
void ScrollBar::Show() {
  Widget* back = target();
  Widget* fg = foreground_.get();
  if (!back || !fg) return;
  const Rect r = back->localRect();
  // The positions below are those of the foreground's centre.
  fg->SetPivot(vec2(0.5f));
  vec3 p = fg->transform().localPosition();
  if (direction == Direction::Horizontal) {
    const float length = r.width * barSize_;
    fg->SetSize(vec2(length, r.height));
    p.x = r.xMin() + length * 0.5f + (r.width - length) * value_;
    p.y = r.center().y;
  } else {
    const float length = r.height * barSize_;
    fg->SetSize(vec2(r.width, length));
    // Value grows downwards: in a height of 200 with barSize 0.25, value 1 puts the centre 25 +
    // 150 below the top, so the bar ends at the bottom edge.
    p.y = r.yMax() - length * 0.5f - (r.height - length) * value_;
    p.x = r.center().x;
  }
  fg->transform().SetLocalPosition(p);
}

void ScrollBar::OnDrag(const PointerEvent& e) {
  Widget* back = target();
  if (!back || barSize_ >= 1.f) return;
  const Rect r = back->localRect();
  // Converting both ends of the movement and subtracting leaves the drag in the background's own
  // units.
  const vec2 d = back->ScreenToLocal(e.position) - back->ScreenToLocal(e.position - e.delta);
  const float room = (direction == Direction::Horizontal ? r.width : r.height) * (1.f - barSize_);
  const float move = direction == Direction::Horizontal ? d.x : -d.y;
  // With 150 units of free room, a drag of 15 adds 0.1.
  SetValue(value_ + move / std::max(room, 1e-6f));
}

}  // namespace engine
