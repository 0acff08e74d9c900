#pragma once
// The paint screen: the camera orbits the stage car (drag it) and the colour list
// previews each colour on it. Leaving on a locked colour asks whether to buy it; refusing
// returns the car to the last unlocked colour seen here. Then the car show comes back.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine
class ScrollViewCarColor;
class UIControl;

class UILookCar : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Label> labColor;
  engine::Ref<ScrollViewCarColor> m_scrollViewCarColor;
  int unlockPaintColorID = 1;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();

  // A colour cell was picked: an unlocked colour is kept (saved), a locked one is only
  // previewed.
  void OnClickColorSingle(int paintColorID);
  // From the colour dialog: bought keeps the colour, refused goes back to the last
  // unlocked one; then the screen closes.
  void OnClickColorUnlock(bool unlocked);

  static UILookCar& Build(engine::Transform& root, UIControl& control);

 private:
  void OnClickBack(engine::Button&) { OnEscape(); }
};
