#pragma once
// A button: tells its listeners when it is clicked, pressed and released, and hovered (see
// Selectable for its looks per state and the enabled flag). A held button can repeat its
// click (steppers, "+" and "-"): after repeatDelay seconds, every repeatInterval seconds;
// a release after repeats does not click once more.
//
//   button.onClick.Register(this, &UIMain::OnClickStart);          // void OnClickStart(Button&)
//   pedal.onPress.Register(this, &UIPlay::OnPressForward);         // void OnPressForward(Button&, bool)
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<Button&> onClick;
  Event<Button&, bool> onPress;
  Event<Button&, bool> onHover;
  float repeatDelay = 0.f;      // seconds held before repeating (0: no repeat)
  float repeatInterval = 0.1f;  // seconds between repeated clicks

  // Clicks it as a player would (nothing when it is not interactable).
  void Click();
  int repeats() const { return repeats_; }  // clicks repeated during the current hold

 protected:
  void OnClicked(const PointerEvent& e) override;
  void OnPressChanged(bool pressed, const PointerEvent& e) override;
  void OnHoverChanged(bool over, const PointerEvent& e) override;
  void OnUpdate() override;

 private:
  float heldFor_ = 0.f, nextRepeat_ = 0.f;
  int repeats_ = 0;
};

}  // namespace engine
