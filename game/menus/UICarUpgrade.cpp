/*
 * Puts the upgrade screen on show and turns a button press into a purchase for the car in
 * GameData::playerCarID. Build creates the widgets once and leaves them hidden. The show hook
 * fills them, then subscribes Refresh to both balance events, and the hide hook drops those
 * subscriptions. A press goes through Upgrade, which asks PlayerCarManage to raise the level and
 * redraws only when that succeeds.
 */
#include "menus/UICarUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "menus/CarUpgradeDataShow.h"
#include "menus/MenuWidgets.h"
#include "menus/UIShopEntrance.h"
#include "progress/PlayerCarManage.h"
#include "progress/PlayerPossessData.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UICarUpgrade::HelpShowFront() {
  if (GameObject* o = other.get()) o->SetActive(true);
  Refresh();
  onCarPoint_ = PlayerPossessData::OnCarPointChange.Subscribe(this, &UICarUpgrade::Refresh);
  onMoney_ = PlayerPossessData::OnMoneyChange.Subscribe(this, &UICarUpgrade::Refresh);
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UICarUpgrade::OnEscape);
}

void UICarUpgrade::HelpHideFront() {
  // The subscriptions last only while the screen is shown, so a balance change elsewhere in the
  // menus doesn't redraw a hidden screen.
  onCarPoint_.Reset();
  onMoney_.Reset();
  if (GameObject* o = other.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UICarUpgrade::OnEscape() { SpecialEffectControl::SetActive(&gameObject(), false); }

void UICarUpgrade::Refresh() {
  const int carID = GameData::playerCarID;
  // Car IDs count from 1 and the name table from 0, so car 3 reads entry 2. The clamp keeps the
  // index within 0 to 7, and an ID of 0 shows the first car's name, while setInfo below still gets
  // the ID unclamped.
  if (Label* l = labTitle.get()) l->SetText("UPGRADE " + PlayerCarManage::CAR_NAME[Mathf::Clamp(carID, 1, 8) - 1]);
  if (CarUpgradeDataShow* data = carUpgradeDataShow.get()) data->setInfo(carID);
}

void UICarUpgrade::Upgrade(int system) {
  const auto type = static_cast<TechnologyPointType>(system);
  // A refused level-up ends here with neither a redraw nor an arrow. On success the rows are
  // refreshed before the arrow moves, so it rises over the new values.
  if (!PlayerCarManage::LevelUpCarSyetem(type, GameData::playerCarID)) return;
  Refresh();
  if (CarUpgradeDataShow* data = carUpgradeDataShow.get()) data->showArrowMove(type);
}

UICarUpgrade& UICarUpgrade::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UICarUpgrade", 30, 0.15f);
  auto& screen = go.AddComponent<UICarUpgrade>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform(), 0.5f);
  screen.other = Ref<GameObject>(&other);
  UIShopEntrance::Build(go.transform(), control);
  GameObject& body = UIFactory::Group(go.transform(), "Body", vec2(0.f, -14.f));
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(580.f, 390.f));
  screen.labTitle = Ref<Label>(&menu_ui::Caption(body.transform(), "labTitle", "UPGRADE", vec2(0.f, 170.f), 28.f, true));
  CarUpgradeDataShow& data = CarUpgradeDataShow::Build(body.transform());
  screen.carUpgradeDataShow = Ref<CarUpgradeDataShow>(&data);
  screen.btnPowerUpgrade = data.rows[0].button;
  screen.btnControlUpgrade = data.rows[1].button;
  screen.btnBrakeUpgrade = data.rows[2].button;
  // Row order is fixed: rows 0, 1 and 2 lead to handlers that pass 1, 2 and 3 to Upgrade.
  // Reordering the rows without the handlers would upgrade the wrong system. The buttons are used
  // unchecked, so CarUpgradeDataShow::Build must have filled them.
  data.rows[0].button.get()->onClick.Register(&screen, &UICarUpgrade::OnClickPower);
  data.rows[1].button.get()->onClick.Register(&screen, &UICarUpgrade::OnClickControl);
  data.rows[2].button.get()->onClick.Register(&screen, &UICarUpgrade::OnClickBrake);
  Button& exit = menu_ui::RoundButton(body.transform(), "btnExit", "Button_close", vec2(275.f, 180.f), 42.f);
  exit.onClick.Register(&screen, &UICarUpgrade::OnClickExit);
  screen.btnExit = Ref<Button>(&exit);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiCarUpgrade = UIControl::Screen(&go);
  go.SetActive(false);
  return screen;
}
