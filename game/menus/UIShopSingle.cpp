/*
 * Shows one pack from ShopManage's tables and buys it on a click. Build creates the parts with
 * empty texts, and Fill then writes price, amount and bonus for moneyIndex. The purchase itself is
 * left to ShopManage, whose answer decides whether the notice about missing diamonds shows.
 */
#include "menus/UIShopSingle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "progress/ShopManage.h"

using namespace engine;

void UIShopSingle::Fill() {
  // Packs count from 1 but the tables from 0. Clamping first keeps the index inside them: a
  // moneyIndex of 0 becomes 1 and reads entry 0.
  moneyIndex = Mathf::Clamp(moneyIndex, 1, ShopManage::PackCount);
  const int i = moneyIndex - 1;
  if (Label* l = lab_Price.get()) l->SetText("X " + std::to_string(ShopManage::Gold_Price[i]));
  if (Label* l = lab_Number.get()) l->SetText("X " + std::to_string(ShopManage::Gold_Number[i]));
  if (Label* l = lab_More.get()) l->SetText(std::to_string(ShopManage::Gold_More[i]) + "%\n More");
  // A pack with a bonus of 0 hides the badge, so its "0%" text is not seen.
  if (GameObject* badge = objMore.get()) badge->SetActive(ShopManage::Gold_More[i] >= 1);
}

// Too few diamonds: nothing is bought and the pack says so for a moment.
void UIShopSingle::OnClick(Button&) {
  const bool bought = ShopManage::PurchaseMoney(moneyType, moneyIndex);
  // Set both ways, so a successful purchase also removes an earlier notice. Otherwise it stays
  // until the shop is shown again.
  if (Label* l = labNotEnough.get()) l->gameObject().SetActive(!bought);
}

UIShopSingle& UIShopSingle::Build(Transform& parent, int index, const vec2& position) {
  Sprite& tile = UIFactory::Sliced(parent, "UIShopSingle_" + std::to_string(index), "OpenBox_Bg", position,
                                   vec2(150.f, 150.f), vec4(1.f), 2);
  auto& pack = tile.gameObject().AddComponent<UIShopSingle>();
  pack.moneyIndex = index;
  // The picture name uses index as passed, before Fill clamps moneyIndex, so callers should pass 1
  // to PackCount.
  UIFactory::Image(tile.transform(), "Picture", "Shop_dollar" + std::to_string(index), vec2(0.f, 22.f), vec2(72.f), vec4(1.f), 3)
      .raycastTarget = false;
  pack.lab_Number = Ref<Label>(&menu_ui::Caption(tile.transform(), "lab_Number", "", vec2(0.f, -22.f), 20.f, true, menu_ui::kGold));
  Button& buy = menu_ui::CaptionButton(tile.transform(), "btnPurchase", "Button_orange", "", vec2(0.f, -52.f), vec2(120.f, 34.f), 18.f);
  UIFactory::Image(buy.transform(), "Icon", "Money_diamond", vec2(-40.f, 0.f), vec2(22.f), vec4(1.f), 4).raycastTarget = false;
  // The price is the button's own caption, created empty and looked up by its child name "Label".
  pack.lab_Price = Ref<Label>(buy.transform().Find("Label")->gameObject().GetComponent<Label>());
  buy.onClick.Register(&pack, &UIShopSingle::OnClick);
  pack.btnPurchase = Ref<Button>(&buy);
  Sprite& badge = UIFactory::Image(tile.transform(), "objMore", "Badge_more", vec2(56.f, 56.f), vec2(56.f), vec4(1.f), 5);
  badge.raycastTarget = false;
  pack.lab_More = Ref<Label>(&menu_ui::Caption(badge.transform(), "lab_More", "", vec2(0.f), 11.f, true));
  // One above the badge's depth of 5, to draw the text over it.
  pack.lab_More.get()->SetDepth(6);
  pack.objMore = Ref<GameObject>(&badge.gameObject());
  Label& poor = menu_ui::Caption(tile.transform(), "labNotEnough", "Not enough diamonds", vec2(0.f, 64.f), 12.f, false, menu_ui::kGold);
  poor.gameObject().SetActive(false);
  pack.labNotEnough = Ref<Label>(&poor);
  // Has to come last: Fill skips labels whose Ref is not set yet, and their texts would stay
  // empty.
  pack.Fill();
  return pack;
}
