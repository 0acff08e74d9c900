/*
 * Holds the on/off value, shows it through the check mark's alpha and switches off the rest of its
 * group.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

Widget* Toggle::checkmark() const { return checkmark_.get(); }

void Toggle::SetCheckmark(Widget* widget) {
  checkmark_ = widget;
  ShowCheckmark();
}

void Toggle::Start() {
  Selectable::Start();
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Widget* w = checkmark_.get()) w->SetAlpha(value_ ? 1.f : 0.f);
}

void Toggle::SetValue(bool on, bool notify) {
  if (on == value_) return;
  value_ = on;
  // Only direct children of the parent are searched. The nested calls pass false, so they skip
  // this block, and they raise onChange before this toggle does.
  if (on && group > 0 && transform().parent()) {
    for (Transform* sibling : transform().parent()->children()) {
      for (Toggle* other : sibling->gameObject().GetComponents<Toggle>()) {
        if (other != this && other->group == group) other->SetValue(false, notify);
      }
    }
  }
  ShowCheckmark();
  if (notify) onChange.Raise(*this, on);
}

void Toggle::OnClicked(const PointerEvent&) {
  if (value_ && group > 0 && !allowSwitchOff) return;
  SetValue(!value_);
}

}  // namespace engine
