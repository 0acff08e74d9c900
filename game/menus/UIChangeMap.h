#pragma once
// The garage choice: the six garages of the three driving scenes; a drive in traffic or on
// empty roads starts from the chosen one. Back (and Escape) returns to the car show.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class ScrollViewGarage;

enum class UIChangeMapButtonType { DriveTraffic = 1, DriveFree = 2, Back = 3 };

class UIChangeMap : public UISpecialEffectUser {
 public:
  UIChangeMapButtonType currentButtonType = UIChangeMapButtonType::DriveTraffic;
  engine::Ref<engine::Button> btnDriveTraffic, btnDriveFree, btnBack;
  engine::Ref<engine::GameObject> other;
  engine::Ref<ScrollViewGarage> m_scrollViewControl;

  void HelpShowFront() override;
  void HelpShowBack() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();

  static UIChangeMap& Build(engine::Transform& root);

 private:
  void Choose(UIChangeMapButtonType type);
  void OnClickTraffic(engine::Button&) { Choose(UIChangeMapButtonType::DriveTraffic); }
  void OnClickFree(engine::Button&) { Choose(UIChangeMapButtonType::DriveFree); }
  void OnClickBack(engine::Button&) { Choose(UIChangeMapButtonType::Back); }
};
