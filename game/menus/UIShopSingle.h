#pragma once
// One gold pack of the shop: its picture, the gold it gives, its diamond price and its
// bonus badge; a click buys it (when the diamonds cover the price).
#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine

class UIShopSingle : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnPurchase;
  engine::Ref<engine::Label> lab_Price, lab_Number, lab_More, labNotEnough;
  engine::Ref<engine::GameObject> objMore;
  MoneyType moneyType = MoneyType::Gold;
  int moneyIndex = 1;  // pack 1..6

  void Fill();
  void OnClick(engine::Button&);
  static UIShopSingle& Build(engine::Transform& parent, int index, const engine::vec2& position);
};
