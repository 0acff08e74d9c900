/*
 * Scrolls content by moving the panel's object and shifting its clip offset the opposite way.
 * Drags, the wheel, the bars and momentum all go through MoveRelative; ConstrainOffset measures
 * how far the window lies outside the content, and RestrictWithinBounds corrects that at once or
 * through a SpringPanel. Bounds are taken in the panel's own space, where the content stands still
 * and moving by m shifts the window by -m. The flag movingBars_ keeps the view and its bars from
 * answering each other's updates.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
void Grow(const Transform& panel, const Widget& w, vec2& lo, vec2& hi) {
  const Rect r = w.localRect();
  const glm::mat4 m = panel.worldToLocalMatrix() * w.transform().localToWorldMatrix();
  // All four corners are taken, since a widget may be turned relative to the panel.
  for (const vec2& c : {vec2(r.xMin(), r.yMin()), vec2(r.xMax(), r.yMin()), vec2(r.xMax(), r.yMax()), vec2(r.xMin(), r.yMax())}) {
    const vec2 p(m * vec4(c, 0.f, 1.f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
}

void Collect(const Transform& panel, const Transform& t, vec2& lo, vec2& hi) {
  for (const Transform* child : t.children()) {
    // An inactive object hides its whole subtree from the bounds, while a disabled widget is left
    // out alone and its children still count.
    if (!child->gameObject().activeSelf()) continue;
    if (const Widget* w = child->gameObject().GetComponent<Widget>(); w && w->enabled()) Grow(panel, *w, lo, hi);
    Collect(panel, *child, lo, hi);
  }
}
}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }
ScrollBar* ScrollView::horizontalBar() const { return horizontalBar_.get(); }
ScrollBar* ScrollView::verticalBar() const { return verticalBar_.get(); }

Rect ScrollView::contentBounds() const {
  vec2 lo(1e30f), hi(-1e30f);
  Collect(transform(), transform(), lo, hi);
  // Still inverted when no widget was found; tested before the padding is applied to the start
  // values.
  if (lo.x > hi.x) return Rect{};
  lo -= padding;
  hi += padding;
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

vec2 ScrollView::Along(const vec2& v) const {
  if (movement == Movement::Horizontal) return vec2(v.x, 0.f);
  if (movement == Movement::Vertical) return vec2(0.f, v.y);
  return v;
}

void ScrollView::MoveRelative(const vec2& units) {
  if (units == vec2(0.f)) return;
  transform().SetLocalPosition(transform().localPosition() + vec3(units, 0.f));
  // Moving 30 units right takes 30 off the offset, so the window stays where it was on screen.
  if (Panel* p = panel()) p->clipOffset -= units;
  UpdateBars();
}

// Per axis: the window must lie inside the content, or, for content smaller than it, the
// content rests against the window's left and top edges.
vec2 ScrollView::ConstrainOffset() const {
  const Panel* p = panel();
  if (!p) return vec2(0.f);
  const Rect c = p->clipRect(), b = contentBounds();
  vec2 m(0.f);
  if (movement != Movement::Vertical) {
    // Each offset is window edge minus content edge. With a window from 0 to 300 and content from
    // -400 to 250, the last case gives 50, which brings the window to -50 to 250, flush with the
    // content's right edge.
    if (b.width <= c.width) m.x = c.xMin() - b.xMin();
    else if (b.xMin() > c.xMin()) m.x = c.xMin() - b.xMin();
    else if (b.xMax() < c.xMax()) m.x = c.xMax() - b.xMax();
  }
  if (movement != Movement::Horizontal) {
    if (b.height <= c.height) m.y = c.yMax() - b.yMax();
    else if (b.yMax() < c.yMax()) m.y = c.yMax() - b.yMax();
    else if (b.yMin() > c.yMin()) m.y = c.yMin() - b.yMin();
  }
  return m;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  const vec2 m = ConstrainOffset();
  // Remainders this small count as inside, the same limit LateUpdate uses; otherwise rounding
  // could start the spring again and again.
  if (glm::length(m) < 0.01f) return false;
  if (instant) {
    MoveRelative(m);
  } else {
    SpringPanel::Begin(gameObject(), transform().localPosition() + vec3(m, 0.f), springStrength);
  }
  return true;
}

// Pointer movement comes in root units but localPosition is in the parent's space, and the two
// differ under a scaled or turned parent.
vec2 ScrollView::ToParent(const vec2& rootUnits) const {
  const UIRoot* root = UIRoot::Of(*this);
  const Transform* parent = transform().parent();
  if (!root || !parent) return rootUnits;
  return vec2(parent->InverseTransformVector(root->transform().TransformVector(vec3(rootUnits, 0.f))));
}

bool ScrollView::OnDragStart(const PointerEvent&) {
  // A running spring would pull against the finger.
  if (SpringPanel* s = GetComponent<SpringPanel>()) s->SetEnabled(false);
  dragging_ = true;
  velocity_ = vec2(0.f);
  onDragStarted.Raise();
  return true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
  vec2 d = Along(ToParent(e.uiDelta()));
  // Past the ends the content follows the finger at half the speed.
  if (restrictWithinPanel && ConstrainOffset() != vec2(0.f)) d *= 0.5f;
  MoveRelative(d);
  const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
  // Averages the new speed with the old one to smooth out uneven frames: 10 units in 0.02 s is 500
  // units a second, which from rest gives 250. The floor on dt avoids a division by zero.
  velocity_ = glm::mix(velocity_, d / dt, 0.5f);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  dragging_ = false;
  if (dragEffect == DragEffect::None) velocity_ = vec2(0.f);
  onDragFinished.Raise();
}

void ScrollView::OnScroll(const vec2& delta, const PointerEvent&) {
  // A view that moves only sideways takes its step from the vertical wheel, whose y part Along
  // would otherwise discard.
  const vec2 step = movement == Movement::Horizontal ? vec2(-delta.y, 0.f) : vec2(delta.x, -delta.y);
  MoveRelative(Along(step * scrollWheelStep));
  if (restrictWithinPanel) RestrictWithinBounds(false);
}

void ScrollView::LateUpdate() {
  if (dragging_) return;
  const float dt = Time::unscaledDeltaTime();
  const bool outside = restrictWithinPanel && glm::length(ConstrainOffset()) >= 0.01f;
  // Momentum runs only while the window is inside the content; once it is past an end the speed is
  // cut and the spring can take over.
  if (glm::length(velocity_) > 1.f && !outside) {
    MoveRelative(velocity_ * dt);
    // Exponential decay makes the loss of speed independent of the frame rate: two half steps slow
    // it as much as one whole step.
    velocity_ *= std::exp(-dampen * dt);
  } else {
    velocity_ = vec2(0.f);
  }
  SpringPanel* spring = GetComponent<SpringPanel>();
  const bool springing = spring && spring->enabled();
  // A spring already under way is left to finish instead of being started anew each frame.
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && !springing && glm::length(velocity_) <= 1.f) {
    RestrictWithinBounds(false);
  }
  UpdateBars();
}

// The bars' listeners hold a bare pointer to this view, so they have to be removed before it goes.
void ScrollView::OnDestroy() { SetScrollBars(nullptr, nullptr); }

void ScrollView::SetScrollBars(ScrollBar* horizontal, ScrollBar* vertical) {
  for (ScrollBar* old : {horizontalBar_.get(), verticalBar_.get()}) {
    if (old) old->onChange.UnRegisterAll(this);
  }
  horizontalBar_ = horizontal;
  verticalBar_ = vertical;
  for (ScrollBar* bar : {horizontal, vertical}) {
    if (bar) bar->onChange.Register(ListenerKey(this, 1), [this](ScrollBar&, float) { OnBarChanged(); });
  }
  UpdateBars();
}

vec2 ScrollView::dragAmount() const {
  const Panel* p = panel();
  if (!p) return vec2(0.f);
  const Rect c = p->clipRect(), b = contentBounds();
  // The share of the hidden length that lies before the window: content from 0 to 1000 with the
  // window at 350 to 650 gives 350 / 700 = 0.5. Content that fits gives 0.
  const float x = b.width > c.width ? (c.xMin() - b.xMin()) / (b.width - c.width) : 0.f;
  const float y = b.height > c.height ? (b.yMax() - c.yMax()) / (b.height - c.height) : 0.f;
  return glm::clamp(vec2(x, y), vec2(0.f), vec2(1.f));
}

void ScrollView::SetDragAmount(float x, float y) {
  const Panel* p = panel();
  if (!p) return;
  const Rect c = p->clipRect(), b = contentBounds();
  vec2 m(0.f);
  // The inverse of dragAmount: x = 0.5 in that example asks for a left edge at 350.
  if (movement != Movement::Vertical && b.width > c.width) m.x = c.xMin() - (b.xMin() + x * (b.width - c.width));
  if (movement != Movement::Horizontal && b.height > c.height) m.y = c.yMax() - (b.yMax() - y * (b.height - c.height));
  velocity_ = vec2(0.f);
  MoveRelative(m);
}

void ScrollView::UpdateBars() {
  const Panel* p = panel();
  if (!p || movingBars_) return;
  movingBars_ = true;
  const Rect c = p->clipRect(), b = contentBounds();
  const vec2 amount = dragAmount();
  if (ScrollBar* h = horizontalBar_.get()) {
    h->SetBarSize(b.width > 0.f ? std::min(c.width / b.width, 1.f) : 1.f);
    // Set without notifying, as the bar is only following the view.
    h->SetValue(amount.x, false);
  }
  if (ScrollBar* v = verticalBar_.get()) {
    v->SetBarSize(b.height > 0.f ? std::min(c.height / b.height, 1.f) : 1.f);
    v->SetValue(amount.y, false);
  }
  movingBars_ = false;
}

void ScrollView::OnBarChanged() {
  if (movingBars_) return;
  // Keeps MoveRelative's call to UpdateBars from writing to the bar that is being dragged.
  movingBars_ = true;
  const vec2 amount = dragAmount();
  // An axis without a bar keeps its present amount, so moving one bar does not shift the other
  // direction.
  const float x = horizontalBar_.get() ? horizontalBar_->value() : amount.x;
  const float y = verticalBar_.get() ? verticalBar_->value() : amount.y;
  SetDragAmount(x, y);
  movingBars_ = false;
}

}  // namespace engine
