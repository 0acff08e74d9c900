#pragma once
// The shop: six gold packs bought with diamonds. When it has hidden it shows the screen
// that sent the player here for money, if one is waiting on the return stack.
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class UIControl;
class UIShopSingle;

class UIShop : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnExit;
  engine::Ref<engine::GameObject> uiGold, other;
  engine::Ref<engine::Label> labGot;
  std::vector<engine::Ref<UIShopSingle>> packs;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();

  static UIShop& Build(engine::Transform& root, UIControl& control);

 private:
  void OnClickExit(engine::Button&) { OnEscape(); }
  void OnMoneyPurchase(MoneyType type, int amount, int index);
  engine::Subscription onPurchase_;
};
