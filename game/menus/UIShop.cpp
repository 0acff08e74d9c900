/*
 * Lays out the gold packs and reports what was bought. The packs do the buying themselves; the
 * shop only listens to ShopManage's purchase event between HelpShowFront and HelpHideFront and
 * writes the gain into labGot. Closing by button or Escape takes the same path, and HelpHideBack
 * then brings back the screen that was waiting.
 */
#include "menus/UIShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "menus/UIShopEntrance.h"
#include "menus/UIShopSingle.h"
#include "progress/ShopManage.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIShop::HelpShowFront() {
  if (GameObject* o = other.get()) o->SetActive(true);
  if (GameObject* g = uiGold.get()) g->SetActive(true);
  // Clears what the last visit left behind: the gain line and the notices about missing diamonds.
  if (Label* l = labGot.get()) l->SetText("");
  for (auto& pack : packs) {
    if (UIShopSingle* p = pack.get(); p && p->labNotEnough.get()) p->labNotEnough.get()->gameObject().SetActive(false);
  }
  onPurchase_ = ShopManage::OnMoneyPurchaseListener.Subscribe(this, &UIShop::OnMoneyPurchase);
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIShop::OnEscape);
}

void UIShop::HelpHideFront() {
  // Ends the subscription made in HelpShowFront, so a hidden shop no longer reacts to purchases.
  onPurchase_.Reset();
  if (GameObject* o = other.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// Popping takes the waiting screen off the return stack, so it is brought back once and not on the
// next closing too.
void UIShop::HelpHideBack() {
  if (UIControl* control = UIControl::Of(*this)) SpecialEffectControl::SetActive(control->PopStoragePopover(), true);
}

void UIShop::OnEscape() { SpecialEffectControl::SetActive(&gameObject(), false); }

void UIShop::OnMoneyPurchase(MoneyType type, int amount, int) {
  if (type != MoneyType::Gold) return;
  if (Label* l = labGot.get()) l->SetText("+" + std::to_string(amount) + " gold");
}

UIShop& UIShop::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIShop", 50, 0.15f);
  auto& shop = go.AddComponent<UIShop>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform(), 0.65f);
  shop.other = Ref<GameObject>(&other);
  UIShopEntrance::Build(go.transform(), control);
  GameObject& body = UIFactory::Group(go.transform(), "Body", vec2(0.f, -8.f));
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(560.f, 400.f), "GOLD SHOP");
  GameObject& gold = UIFactory::Group(body.transform(), "uiGold", vec2(0.f, -12.f));
  for (int i = 1; i <= ShopManage::PackCount; ++i) {
    // Three packs to a row, by integer division. Pack 1 lands at (-170, 80); pack 5 has i - 1 = 4,
    // so column 1 and row 1, at (0, -80).
    const vec2 at(-170.f + 170.f * ((i - 1) % 3), 80.f - 160.f * ((i - 1) / 3));
    shop.packs.push_back(Ref<UIShopSingle>(&UIShopSingle::Build(gold.transform(), i, at)));
  }
  shop.uiGold = Ref<GameObject>(&gold);
  shop.labGot = Ref<Label>(&menu_ui::Caption(body.transform(), "labGot", "", vec2(0.f, -185.f), 18.f, true, menu_ui::kGold));
  Button& exit = menu_ui::RoundButton(body.transform(), "btnExit", "Button_close", vec2(265.f, 185.f), 42.f);
  exit.onClick.Register(&shop, &UIShop::OnClickExit);
  shop.btnExit = Ref<Button>(&exit);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  // Only the body carries the scale effect; the wallet and the dimmer lie outside it and keep
  // their size.
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiShop = UIControl::Screen(&go);
  go.SetActive(false);
  return shop;
}
