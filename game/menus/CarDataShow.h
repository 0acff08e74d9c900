#pragma once
// The car show's price and performance panel: the Power, Control and Brake bars of the
// selected car (each car's base share plus what its grades add), and either the prices
// of a car not yet bought (money and car points) or, for an owned car, its car points and
// the way to the upgrades.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine
class BarGrow;

class CarDataShow : public engine::Behaviour {
 public:
  static constexpr std::array<int, 8> powerBaseShowRate = {42, 28, 35, 37, 36, 53, 48, 64};
  static constexpr std::array<int, 8> controlBaseShowRate = {28, 33, 30, 48, 49, 37, 52, 44};
  static constexpr std::array<int, 8> brakeBaseShowRate = {20, 35, 42, 42, 54, 36, 43, 47};

  engine::Ref<BarGrow> sprPowerProgress, sprControlProgress, sprBrakeProgress;
  engine::Ref<engine::Label> labPurchaseGoldNum, labPurchaseCarPointNum, labCarPointNum;
  engine::Ref<engine::Sprite> spr_MoneyType;
  engine::Ref<engine::GameObject> purchaseGold, purchaseCarPoint, upgrade, carPoint;
  float MaxSpriteLength = 170.f;  // units, a bar at 100 %

  // Bar width for a base share (percent) and a grade (0..10), whole units.
  static int BarWidth(float maxLength, int baseRate, int grade);
  void SetInfo(int playerCarID);

  // The panel with its groups; the purchase and upgrade buttons are made by the caller
  // inside purchaseGold, purchaseCarPoint and upgrade.
  static CarDataShow& Build(engine::Transform& parent);
};
