#pragma once
// The colour dialog of the look-car screen: buy the previewed locked colour for gold
// (short of gold: the shop, and the dialog comes back when it closes), or refuse it.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class UIControl;
class UILookCar;

enum class ColorUnlockState { Success = 1, Fail = 2, Null = 3 };

class UIColorUnLock : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnExit, btnConfirm, btnRefuse;
  engine::Ref<engine::GameObject> other;
  engine::Ref<UILookCar> m_uilookCar;
  ColorUnlockState colorUnlockState = ColorUnlockState::Fail;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();

  static UIColorUnLock& Build(engine::Transform& root, UIControl& control, UILookCar& look);

 private:
  void Close(ColorUnlockState state);
  void OnClickConfirm(engine::Button&);
  void OnClickRefuse(engine::Button&) { Close(ColorUnlockState::Fail); }
};
