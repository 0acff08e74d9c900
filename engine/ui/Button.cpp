/*
 * Turns pointer callbacks into click, press and hover events. A press resets the hold counters,
 * OnUpdate raises the repeated clicks, and OnClicked stays silent after a repeat.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace engine {

void Button::Click() {
  if (!interactable() || !isActiveAndEnabled()) return;
  onClick.Raise(*this);
}

void Button::OnClicked(const PointerEvent&) {
  if (repeats_ > 0) return;  // the hold already clicked
  onClick.Raise(*this);
}

void Button::OnPressChanged(bool pressed, const PointerEvent&) {
  if (pressed) {
    repeats_ = 0;
    heldFor_ = 0.f;
    nextRepeat_ = repeatDelay;
  }
  onPress.Raise(*this, pressed);
}

void Button::OnHoverChanged(bool over, const PointerEvent&) { onHover.Raise(*this, over); }

void Button::OnUpdate() {
  if (repeatDelay <= 0.f || state() != State::Pressed) return;
  heldFor_ += Time::unscaledDeltaTime();
  // With a delay of 0.5 and an interval of 0.1, a long frame reaching 0.65 s raises two clicks. An
  // interval of 0 would never end the loop.
  while (heldFor_ >= nextRepeat_ && repeatInterval > 0.f) {
    ++repeats_;
    nextRepeat_ += repeatInterval;
    onClick.Raise(*this);
  }
}

}  // namespace engine
