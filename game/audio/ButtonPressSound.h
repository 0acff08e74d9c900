#pragma once
// What the button sounds share: put one on a button's object and it hears the button by
// itself (the press of a finger or the mouse, or a click from the keyboard or a script
// that came without a press), so a screen only adds the sound to its button. OnPress
// decides what to play; a screen may also call it directly.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

class ButtonPressSound : public engine::Behaviour {
 public:
  virtual void OnPress() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnButtonPress(engine::Button&, bool pressed);
  void OnButtonClick(engine::Button&);
  bool pressSounded_ = false;  // the press sounded; its click must not sound again
  engine::Subscription onPress_, onClick_;
};
