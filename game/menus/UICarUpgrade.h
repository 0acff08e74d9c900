#pragma once
// The upgrade screen over the car show: the selected car's Power, Control and Brake with
// their next grade's price; an affordable upgrade's button buys it, the bars grow and its
// arrow rises. Exit (and Escape) closes it.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class CarUpgradeDataShow;
class UIControl;

class UICarUpgrade : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnExit, btnPowerUpgrade, btnControlUpgrade, btnBrakeUpgrade;
  engine::Ref<engine::GameObject> other;
  engine::Ref<engine::Label> labTitle;
  engine::Ref<CarUpgradeDataShow> carUpgradeDataShow;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnEscape();
  void Refresh();

  static UICarUpgrade& Build(engine::Transform& root, UIControl& control);

 private:
  void Upgrade(int system);
  void OnClickPower(engine::Button&) { Upgrade(1); }
  void OnClickControl(engine::Button&) { Upgrade(2); }
  void OnClickBrake(engine::Button&) { Upgrade(3); }
  void OnClickExit(engine::Button&) { OnEscape(); }
  engine::Subscription onCarPoint_, onMoney_;
};
