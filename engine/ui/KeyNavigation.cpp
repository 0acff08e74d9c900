/*
 * Moves a focus between selectables by key and passes submit and back on to the interface. Process
 * runs the steps in order: read the keys, drop a focus that can no longer be used, pick an arrow
 * (fresh or repeated), navigate, then submit and back. Held state is kept between calls, so it has
 * to run once per frame.
 */
#include "engine/ui/KeyNavigation.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
const vec2 kDirections[] = {{0.f, 1.f}, {0.f, -1.f}, {-1.f, 0.f}, {1.f, 0.f}};
}  // namespace

Selectable* KeyNavigation::focused() const { return focus_.get(); }

void KeyNavigation::SetFocus(Selectable* selectable) {
  if (Selectable* old = focus_.get(); old && old != selectable) old->SetFocused(false);
  focus_ = selectable;
  if (selectable) selectable->SetFocused(true);
}

void KeyNavigation::ReadKeys(bool (&down)[KeyCount], bool (&up)[KeyCount]) {
  const KeyCode keys[KeyCount][2] = {{KeyCode::UpArrow, KeyCode::None},      {KeyCode::DownArrow, KeyCode::None},
                                     {KeyCode::LeftArrow, KeyCode::None},    {KeyCode::RightArrow, KeyCode::None},
                                     {KeyCode::Return, KeyCode::JoystickButton0}, {KeyCode::Escape, KeyCode::JoystickButton1}};
  for (int k = 0; k < KeyCount; ++k) {
    bool now = false, pressed = false, released = false;
    for (KeyCode code : keys[k]) {
      if (code == KeyCode::None) continue;
      now = now || Input::GetKey(code);
      pressed = pressed || Input::GetKeyDown(code);
      released = released || Input::GetKeyUp(code);
    }
    const auto i = static_cast<size_t>(k);
    // A tap that starts and ends within one frame sets both down and up, so it is not lost. With
    // two keys for one action, up waits until both are released.
    down[k] = pressed || (now && !held_[i]);
    up[k] = (released && !now) || (!now && held_[i]);
    held_[i] = now;
  }
}

void KeyNavigation::Process(UISystem& ui) {
  bool down[KeyCount], up[KeyCount];
  ReadKeys(down, up);
  Selectable* focus = focus_.get();
  if (focus && (!focus->isActiveAndEnabled() || !focus->interactable())) SetFocus(nullptr);
  int arrow = -1;
  for (int k = Up; k <= Right; ++k) {
    if (down[k]) arrow = k;
  }
  if (arrow >= 0) {
    heldFor_ = 0.f;
    nextRepeat_ = kRepeatDelay;
  } else {
    // Held arrows repeat.
    for (int k = Up; k <= Right; ++k) {
      if (!held_[static_cast<size_t>(k)]) continue;
      heldFor_ += Time::unscaledDeltaTime();
      if (heldFor_ >= nextRepeat_) {
        arrow = k;
        nextRepeat_ += kRepeatInterval;
      }
      // Only the first held arrow counts, so the timer advances once per frame even with two
      // arrows down.
      break;
    }
  }
  if (arrow >= 0) Navigate(ui, kDirections[arrow]);
  if (down[Submit] && focus_.get()) {
    // Remembered so that the release goes to the selectable that got the press, even if the focus
    // moves in between.
    submitted_ = focus_;
    focus_->OnSubmit(true);
  }
  if (up[Submit] && submitted_.get()) {
    Selectable* s = submitted_.get();
    submitted_ = nullptr;
    s->OnSubmit(false);
  }
  if (down[Back]) ui.onBack.Raise();
}

bool KeyNavigation::Reachable(UISystem& ui, Selectable& s) const {
  if (!s.isActiveAndEnabled() || !s.interactable() || !s.navigable) return false;
  Widget* w = s.target();
  return w && ui.WhyNotTouchable(*w).empty();
}

void KeyNavigation::Navigate(UISystem& ui, const vec2& direction) {
  Selectable* current = focus_.get();
  // The focused selectable may use the arrow itself; the focus then stays.
  if (current && current->OnNavigate(direction)) return;
  const vec2 from = current && current->target() ? current->target()->screenCenter() : vec2(0.f);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : Selectable::All()) {
    if (s == current || !Reachable(ui, *s)) continue;
    const vec2 at = s->target()->screenCenter();
    float score;
    if (current) {
      const vec2 d = at - from;
      const float along = glm::dot(d, direction);
      if (along <= 1.f) continue;  // not in that direction
      const float across = std::fabs(d.x * direction.y - d.y * direction.x);
      // Sideways distance counts double. Going right, a candidate 100 straight ahead scores 100,
      // while one 60 ahead and 30 aside scores 120 and loses.
      score = along + 2.f * across;
    } else {
      // Height weighs four times as much as x, and the lowest score wins: (100, 300) gives -1100
      // and beats (0, 200) with -800.
      score = -at.y * 4.f + at.x;  // the top left first
    }
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  if (best) SetFocus(best);
}

}  // namespace engine
