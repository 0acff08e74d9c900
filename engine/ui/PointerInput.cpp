/*
 * Turns the pointers of a frame into press, drag, click, hover and scroll calls on interface
 * objects. Process gathers the pointers, and Step compares each with its stored State to choose
 * between Press, Move and Release; hover and wheel follow once the states are up to date. The
 * press object and the drag handler are looked up once, at the press, whatever lies under the
 * pointer later. Pointers share pressCount_, so an object held by two fingers hears one press and
 * one release.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
// Calls f on every live handler of type H on the object.
template <class H, class F>
void Tell(GameObject* go, F&& f) {
  if (!go) return;
  // Handlers may change the object's components; walk a copy of the list.
  std::vector<H*> handlers;
  for (const auto& c : go->components()) {
    Behaviour* b = c->AsBehaviour();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
  }
  for (H* h : handlers) f(*h);
}

// Searches from the widget upwards and returns the nearest object with a live handler of type H.
// The root's own object is not searched; without a root the walk goes to the top of the hierarchy.
template <class H>
GameObject* FirstWith(Widget* widget) {
  if (!widget) return nullptr;
  const UIRoot* root = widget->root();
  for (Transform* t = &widget->transform(); t && (!root || t != &root->transform()); t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      Behaviour* b = c->AsBehaviour();
      if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return &t->gameObject();
    }
  }
  return nullptr;
}

bool NeedsThreshold(GameObject* go) {
  bool needs = false;
  Tell<IDragHandler>(go, [&](IDragHandler& h) { needs = needs || h.dragNeedsThreshold(); });
  return needs;
}
}  // namespace

// Pixels to units: 10 pixels at 2 pixels per unit are 5 units. Without a root the delta stays in
// pixels.
vec2 PointerEvent::uiDelta() const { return root ? delta / root->pixelsPerUnit() : delta; }

void PointerInput::SetScriptPointer(int id, const vec2& pixels, bool down) { script_[id] = Raw{id, pixels, down}; }

std::vector<PointerInput::Raw> PointerInput::Gather() const {
  std::vector<Raw> raw;
  raw.push_back(Raw{kMouse, Input::mousePosition(), Input::GetMouseButton(0)});
  for (const Touch& t : Input::touches()) {
    // An ended or cancelled touch is still passed on, as up, so that Step can release it at its
    // last position.
    const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    raw.push_back(Raw{t.fingerId, t.position, down});
  }
  for (const auto& [id, r] : script_) raw.push_back(r);
  return raw;
}

void PointerInput::Process(UISystem& ui) {
  std::vector<Raw> raw = Gather();
  std::vector<int> seen;
  for (const Raw& r : raw) {
    seen.push_back(r.id);
    Step(ui, r.id, states_[r.id], r);
  }
  // A finger that vanished without its last event has been lifted where it was.
  for (auto it = states_.begin(); it != states_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
      // Has to come before the erase, or the object's press count would stay raised and its
      // release would go unreported.
      if (it->second.down) Release(ui, it->first, it->second, it->second.position);
      it = states_.erase(it);
    } else {
      ++it;
    }
  }
  // Pointers that are down stay here and hold their press without being set again each frame. One
  // that is up has just been released by Step, so it is needed no longer.
  std::erase_if(script_, [](const auto& kv) { return !kv.second.down; });
  UpdateHover(ui);
  Scroll(ui);
}

void PointerInput::Step(UISystem& ui, int id, State& s, const Raw& raw) {
  if (raw.down && !s.down) {
    s.position = raw.position;
    Press(ui, id, s, raw.position);
  } else if (raw.down && s.down) {
    Move(ui, id, s, raw.position);
  } else if (!raw.down && s.down) {
    // The last stretch of movement still reaches the drag handler before the drag ends.
    Move(ui, id, s, raw.position);
    Release(ui, id, s, raw.position);
  }
  s.position = raw.position;
}

PointerEvent PointerInput::EventOf(int id, const State& s, const vec2& delta) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = s.position;
  e.delta = delta;
  e.pressPosition = s.pressPosition;
  e.root = s.root.get();
  return e;
}

void PointerInput::Press(UISystem& ui, int id, State& s, const vec2& at) {
  Widget* hit = ui.WidgetAt(at);
  // Starts from a blank state, so nothing of the pointer's previous press carries over.
  s = State{};
  s.down = true;
  s.position = s.pressPosition = at;
  s.root = hit ? hit->root() : nullptr;
  s.press = hit ? UISystem::PressTargetOf(*hit) : nullptr;
  s.drag = FirstWith<IDragHandler>(hit);
  s.clickable = s.press.get() != nullptr;
  GameObject* press = s.press.get();
  if (!press) return;
  s.pressHeld = true;
  // Only the first pointer on an object reports the press; a second finger just raises the count.
  if (++PressCount(press) == 1) {
    const PointerEvent e = EventOf(id, s, vec2(0.f));
    Tell<IPointerPressHandler>(press, [&](IPointerPressHandler& h) { h.OnPointerPress(true, e); });
  }
}

void PointerInput::Move(UISystem& ui, int id, State& s, const vec2& to) {
  const vec2 delta = to - s.position;
  s.position = to;
  if (!s.drag.get()) return;
  if (!s.dragging) {
    if (delta == vec2(0.f)) return;
    const UIRoot* root = s.root.get();
    // The threshold is set in units and compared in pixels, so it is scaled like the interface.
    const float threshold = UISystem::kDragThreshold * (root ? root->pixelsPerUnit() : 1.f);
    if (NeedsThreshold(s.drag.get()) && glm::length(to - s.pressPosition) < threshold) return;
    // The first delta covers the whole way from the press, so the movement used up by the
    // threshold is not lost.
    StartDrag(id, s, to - s.pressPosition);
    return;
  }
  if (delta == vec2(0.f)) return;
  const PointerEvent e = EventOf(id, s, delta);
  Tell<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void PointerInput::StartDrag(int id, State& s, const vec2& delta) {
  const PointerEvent e = EventOf(id, s, delta);
  bool taken = false;
  // The call stands before the || so that every handler is asked; the other way round, the first
  // to accept would silence the rest.
  Tell<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { taken = h.OnDragStart(e) || taken; });
  if (!taken) {
    // A refused drag is dropped, so the handlers are not asked again until the next press.
    s.drag = nullptr;
    return;
  }
  s.dragging = true;
  // A drag taken by something above the pressed object (a list's scroll view) ends the
  // press without a click.
  if (s.press.get() && s.press.get() != s.drag.get()) {
    LetGoOfPress(id, s, s.position);
    s.clickable = false;
  }
  Tell<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void PointerInput::LetGoOfPress(int id, State& s, const vec2& at) {
  // Lets each press be given back once: after a drag has ended it early, Release gets here again
  // and must not lower the count a second time.
  if (!s.pressHeld) return;
  s.pressHeld = false;
  GameObject* press = s.press.get();
  if (!press) return;
  int& count = PressCount(press);
  // With two fingers on the object the first to lift leaves 1 and stays silent; the second reports
  // the release.
  if (--count > 0) return;
  count = 0;
  const PointerEvent e = EventOf(id, s, vec2(0.f));
  Tell<IPointerPressHandler>(press, [&](IPointerPressHandler& h) { h.OnPointerPress(false, e); });
}

void PointerInput::Release(UISystem& ui, int id, State& s, const vec2& at) {
  s.down = false;
  if (s.dragging && s.drag.get()) {
    const PointerEvent e = EventOf(id, s, vec2(0.f));
    Tell<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDragEnd(e); });
  }
  s.dragging = false;
  GameObject* press = s.press.get();
  LetGoOfPress(id, s, at);
  // A click needs the pointer to come up over the object it pressed; sliding off first gives a
  // release only.
  if (s.clickable && press && ui.PressTargetAt(at) == press) {
    const PointerEvent e = EventOf(id, s, vec2(0.f));
    Tell<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  // Press counts of objects that are gone, or no longer held, are dropped.
  std::erase_if(pressCount_, [](const auto& kv) { return kv.second <= 0 || !kv.first.get(); });
}

// The reference points into a vector, so use it at once: adding or erasing an entry can leave it
// dangling.
int& PointerInput::PressCount(GameObject* go) {
  for (auto& [ref, count] : pressCount_) {
    if (ref.get() == go) return count;
  }
  pressCount_.emplace_back(go, 0);
  return pressCount_.back().second;
}

void PointerInput::UpdateHover(UISystem& ui) {
  std::vector<Ref<GameObject>> now;
  PointerEvent e;
  for (const auto& [id, s] : states_) {
    GameObject* over = nullptr;
    // A pointer that holds a press can hover only the object it pressed, and only while it is over
    // it. With nothing held down, only the mouse hovers; a lifted finger does not.
    if (s.down && s.pressHeld) {
      over = ui.PressTargetAt(s.position) == s.press.get() ? s.press.get() : nullptr;
    } else if (!s.down && id == kMouse) {
      over = ui.PressTargetAt(s.position);
    }
    // Two pointers over the same object count as one, so it hears a single enter.
    if (over && std::find(now.begin(), now.end(), Ref<GameObject>(over)) == now.end()) now.emplace_back(over);
    e = EventOf(id, s, vec2(0.f));
  }
  // Leaves are told before enters, both judged against the previous frame's list, which is
  // replaced only at the end.
  for (const Ref<GameObject>& was : hovered_) {
    if (was.get() && std::find(now.begin(), now.end(), was) == now.end()) {
      Tell<IPointerHoverHandler>(was.get(), [&](IPointerHoverHandler& h) { h.OnPointerHover(false, e); });
    }
  }
  for (const Ref<GameObject>& is : now) {
    if (std::find(hovered_.begin(), hovered_.end(), is) == hovered_.end()) {
      Tell<IPointerHoverHandler>(is.get(), [&](IPointerHoverHandler& h) { h.OnPointerHover(true, e); });
    }
  }
  hovered_ = std::move(now);
}

void PointerInput::Scroll(UISystem& ui) {
  const vec2 wheel = Input::mouseScrollDelta();
  if (wheel == vec2(0.f)) return;
  const vec2 at = Input::mousePosition();
  Widget* hit = ui.WidgetAt(at);
  GameObject* target = FirstWith<IScrollHandler>(hit);
  if (!target) return;
  PointerEvent e;
  e.position = at;
  // hit is not null here, because FirstWith finds no target for a null widget.
  e.root = hit->root();
  Tell<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(wheel, e); });
}

}  // namespace engine
