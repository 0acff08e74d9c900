#pragma once
// An on/off switch: a click flips it; its check mark (any widget, usually a sprite on a
// child) shows while it is on. Toggles with the same group number (above 0) under one
// parent act as radio buttons: turning one on turns the others off, and the one that is on
// cannot be turned off by a click unless allowSwitchOff.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Event<Toggle&, bool> onChange;
  int group = 0;
  bool allowSwitchOff = false;

  bool value() const { return value_; }
  // notify: raise onChange when it changes.
  void SetValue(bool on, bool notify = true);
  Widget* checkmark() const;
  void SetCheckmark(Widget* widget);

  void Start() override;

 protected:
  void OnClicked(const PointerEvent& e) override;

 private:
  void ShowCheckmark();
  bool value_ = false;
  Ref<Widget> checkmark_;
};

}  // namespace engine
