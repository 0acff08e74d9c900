#pragma once
// The drive choice over the car show: with traffic or on empty roads; either loads the
// current garage's driving scene through the loading scene once the choice has hidden.
// Exit (and Escape) returns to the car show; the garage button leads to the garage choice.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class UICarShow;
class UIControl;

enum class ButtonType { DriveTraffic = 1, DriveFree = 2, Exit = 3, ChangeGarage = 4 };

class UIStartGame : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnDriveTraffic, btnDriveFree, btnExit, btnGarage;
  engine::Ref<UICarShow> m_uiCarShow;  // hands over to the garage choice
  engine::Ref<engine::GameObject> other;
  engine::Ref<engine::Label> labGarage;
  ButtonType currentButtonType = ButtonType::Exit;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();

  static UIStartGame& Build(engine::Transform& root, UIControl& control);

 private:
  void Choose(ButtonType type);
  void OnClickTraffic(engine::Button&) { Choose(ButtonType::DriveTraffic); }
  void OnClickFree(engine::Button&) { Choose(ButtonType::DriveFree); }
  void OnClickExit(engine::Button&) { Choose(ButtonType::Exit); }
  void OnClickGarage(engine::Button&) { Choose(ButtonType::ChangeGarage); }
};
