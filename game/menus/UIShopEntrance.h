#pragma once
// The wallet in a screen's top right corner: gold and diamonds drawn as digit sprites
// (lowest digit in place 0, the rightmost), kept up to date on every balance change; its
// button opens the shop.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class UIControl;

class UIShopEntrance : public engine::Behaviour {
 public:
  static constexpr int kGoldPlaces = 8;
  static constexpr int kDiamondPlaces = 6;
  engine::Ref<engine::Button> btnGold;
  std::vector<engine::Ref<engine::Sprite>> sprGoldNums, sprDiamondNums;  // place 0 = lowest digit

  // Writes value's digits from the lowest into places 0, 1, ... ("Num_" + digit); the rest
  // are cleared. A value with more digits than places shows its lowest digits.
  static void setNumText(std::vector<engine::Ref<engine::Sprite>>& places, int value);
  void Refresh();
  void Start() override;

  static UIShopEntrance& Build(engine::Transform& parent, UIControl& control);

 private:
  void OnClickGold(engine::Button&);
  engine::Subscription onMoney_;
};
