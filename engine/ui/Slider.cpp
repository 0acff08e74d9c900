/*
 * Turns presses, drags and arrows into a value from 0 to 1 and lays out the foreground and thumb
 * to match. Each input ends in SetValue, which calls Show and raises onChange only when the value
 * really changes. The target's local rectangle is the track, both for placing the thumb and for
 * reading the pointer.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

Transform* Slider::thumb() const { return thumb_.get(); }

Widget* Slider::foreground() const { return foreground_.get(); }

void Slider::SetForeground(Widget* widget) {
  foreground_ = widget;
  Show();
}

void Slider::SetThumb(Transform* thumb) {
  thumb_ = thumb;
  Show();
}

void Slider::Start() {
  Selectable::Start();
  Show();
}

void Slider::SetValue(float value, bool notify) {
  value = std::clamp(value, 0.f, 1.f);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Snapping comes before the comparison below, so
  // dragging within one step raises nothing.
  if (steps > 1) value = std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
  if (value == value_) return;
  value_ = value;
  Show();
  if (notify) onChange.Raise(*this, value_);
}

void Slider::Show() {
  Widget* back = target();
  if (!back) return;
  // t is the place counted from the left or bottom edge, for the thumb only; the foreground's
  // length follows value_. At 0.25 from right to left on a width of 200, the thumb sits 150 from
  // the left.
  const float t = reversed() ? 1.f - value_ : value_;
  const Rect r = back->localRect();
  if (Widget* fg = foreground_.get()) {
    auto* sprite = dynamic_cast<Sprite*>(fg);
    if (sprite && sprite->type() == Sprite::Type::Filled) sprite->SetFillAmount(value_);
    else if (horizontal()) fg->SetWidth(r.width * value_);
    else fg->SetHeight(r.height * value_);
  }
  if (Transform* thumb = thumb_.get()) {
    vec3 p = thumb->localPosition();
    if (horizontal()) p.x = r.xMin() + r.width * t;
    else p.y = r.yMin() + r.height * t;
    thumb->SetLocalPosition(p);
  }
}

void Slider::SetFromScreen(const vec2& pixels) {
  Widget* back = target();
  if (!back || !interactable()) return;
  const Rect r = back->localRect();
  const vec2 local = back->ScreenToLocal(pixels);
  // Past the ends this leaves 0..1, and SetValue clamps it.
  float t = horizontal() ? (local.x - r.xMin()) / std::max(r.width, 1e-6f) : (local.y - r.yMin()) / std::max(r.height, 1e-6f);
  if (reversed()) t = 1.f - t;
  SetValue(t);
}

void Slider::OnPointerPress(bool pressed, const PointerEvent& e) {
  Selectable::OnPointerPress(pressed, e);
  if (pressed) SetFromScreen(e.position);
}

bool Slider::OnDragStart(const PointerEvent& e) { return interactable(); }

void Slider::OnDrag(const PointerEvent& e) { SetFromScreen(e.position); }

bool Slider::OnNavigate(const vec2& dir) {
  const float along = horizontal() ? dir.x : dir.y;
  if (along == 0.f) return false;
  const float step = steps > 1 ? 1.f / static_cast<float>(steps - 1) : 0.1f;
  SetValue(value_ + (reversed() ? -along : along) * step);
  // True even at an end, where the value can't move, so the focus stays here.
  return true;
}

}  // namespace engine
