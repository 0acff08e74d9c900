/*
 * Draws the two balances with one sprite per digit. Start fills both counters and subscribes
 * Refresh to the balance change event; Refresh reads the balances anew each time and passes them
 * to setNumText. Build creates the digit sprites, lowest place first, which is the order
 * setNumText relies on.
 */
#include "menus/UIShopEntrance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "progress/PlayerPossessData.h"
#include "ui/UIControl.h"

using namespace engine;

void UIShopEntrance::setNumText(std::vector<Ref<Sprite>>& places, int value) {
  // A negative value would give negative remainders and so sprite names without a picture; it is
  // shown as 0.
  if (value < 0) value = 0;
  int place = 0;
  // The test comes last so that 0 still draws one digit. 120 puts 0, 2 and 1 into places 0, 1 and
  // 2, then value reaches 0 and the loop ends.
  do {
    if (place >= static_cast<int>(places.size())) break;
    if (Sprite* s = places[place].get()) {
      s->SetSpriteName("Num_" + std::to_string(value % 10));
      s->gameObject().SetActive(true);
    }
    value /= 10;
    ++place;
  } while (value > 0);
  // Places above the highest digit are hidden, so no leading zeros show and a shrinking balance
  // leaves no old digits.
  for (; place < static_cast<int>(places.size()); ++place) {
    if (Sprite* s = places[place].get()) {
      s->SetSpriteName("");
      s->gameObject().SetActive(false);
    }
  }
}

void UIShopEntrance::Refresh() {
  setNumText(sprGoldNums, PlayerPossessData::GetMoneyNum(MoneyType::Gold));
  setNumText(sprDiamondNums, PlayerPossessData::GetMoneyNum(MoneyType::Diamond));
}

void UIShopEntrance::Start() {
  Refresh();
  onMoney_ = PlayerPossessData::OnMoneyChange.Subscribe(this, &UIShopEntrance::Refresh);
}

void UIShopEntrance::OnClickGold(Button&) {
  if (UIControl* control = UIControl::Of(*this)) control->createShop();
}

namespace {
// A pill with an icon at its left and digit places filling it from the right.
std::vector<Ref<Sprite>> Counter(Transform& parent, const char* name, const char* icon, float x, int places) {
  // x is the pill's right edge. Six places give a width of 34 + 90 = 124, so the centre is at x -
  // 62, place 0 at 50 from it and place 5 at -25, clear of the icon at -58.
  const float width = 34.f + places * 15.f;
  Sprite& pill = UIFactory::Sliced(parent, name, "Panel_inner", vec2(x - width * 0.5f, 0.f), vec2(width, 34.f), vec4(1.f), 1);
  pill.raycastTarget = false;
  UIFactory::Image(pill.transform(), "Icon", icon, vec2(-width * 0.5f + 4.f, 0.f), vec2(32.f), vec4(1.f), 3).raycastTarget = false;
  std::vector<Ref<Sprite>> digits;
  for (int i = 0; i < places; ++i) {
    Sprite& d = UIFactory::Image(pill.transform(), "Num" + std::to_string(i), "Num_0",
                                 vec2(width * 0.5f - 12.f - 15.f * i, 0.f), vec2(15.f, 21.f), vec4(1.f), 3);
    d.raycastTarget = false;
    digits.push_back(Ref<Sprite>(&d));
  }
  return digits;
}
}  // namespace

UIShopEntrance& UIShopEntrance::Build(Transform& parent, UIControl&) {
  Sprite& anchor = UIFactory::Image(parent, "UIShopEntrance", "NULL", vec2(0.f), vec2(4.f), vec4(1.f), 0);
  anchor.raycastTarget = false;
  anchor.AnchorPoint(vec2(1.f, 1.f), vec2(-20.f, -30.f));
  auto& entrance = anchor.gameObject().AddComponent<UIShopEntrance>();
  Button& plus = menu_ui::IconButton(anchor.transform(), "btnGold", "Button_orange", "Icon_plus", vec2(-18.f, 0.f), vec2(38.f, 36.f));
  plus.onClick.Register(&entrance, &UIShopEntrance::OnClickGold);
  entrance.btnGold = Ref<Button>(&plus);
  entrance.sprDiamondNums = Counter(anchor.transform(), "diamondNum", "Money_diamond", -44.f, kDiamondPlaces);
  // The gold pill ends 10 left of the diamond pill: -44 - 124 - 10 = -178. The middle term repeats
  // the width formula in Counter, so the two must change together.
  entrance.sprGoldNums = Counter(anchor.transform(), "goldNum", "Money_dollar", -44.f - (34.f + kDiamondPlaces * 15.f) - 10.f,
                                 kGoldPlaces);
  return entrance;
}
