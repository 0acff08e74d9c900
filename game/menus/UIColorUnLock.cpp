/*
 * Asks whether to keep the previewed paint and reports the answer to the look-car screen. Each way
 * out goes through Close, which stores a result and hides the dialog; HelpHideBack then passes
 * Success or Fail on to UILookCar. The third result, Null, means that the question is still open
 * because the shop is being opened, and nothing is reported for it.
 */
#include "menus/UIColorUnLock.h"

#include <string>

#include "data/Table_UserCar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "menus/MenuWidgets.h"
#include "menus/UILookCar.h"
#include "progress/PlayerCarManage.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIColorUnLock::HelpShowFront() {
  // Starts each showing as a refusal, so a Success or Null left from the last time can't be
  // reported again if the dialog is hidden without going through Close.
  colorUnlockState = ColorUnlockState::Fail;
  if (GameObject* o = other.get()) o->SetActive(true);
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIColorUnLock::OnEscape);
}

void UIColorUnLock::HelpHideFront() {
  if (GameObject* o = other.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIColorUnLock::OnEscape() { Close(ColorUnlockState::Fail); }

void UIColorUnLock::Close(ColorUnlockState state) {
  // The result is written before hiding starts because HelpHideBack reads it.
  colorUnlockState = state;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

void UIColorUnLock::OnClickConfirm(Button&) {
  const int carID = GameData::playerCarID;
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(carID);
  // The row is tested first because its paint colour ID is needed for the call. UnlockCarColor
  // both attempts the purchase and tells whether it went through, so nothing is charged here
  // separately. A missing row takes the same path as a refused unlock.
  if (car && PlayerCarManage::UnlockCarColor(carID, car->carPaintColorID)) {
    Close(ColorUnlockState::Success);
    return;
  }
  UIControl* control = UIControl::Of(*this);
  // The dialog puts itself on the control's popover store before it closes and before the shop is
  // created, so it is already waiting there when the shop opens.
  if (control) control->PushStoragePopover(&gameObject());
  // Null keeps HelpHideBack silent. Closing with Fail would tell the look-car screen that the
  // player refused the colour, although they only went to the shop.
  Close(ColorUnlockState::Null);
  if (control) control->createShop();
}

void UIColorUnLock::HelpHideBack() {
  UILookCar* look = m_uilookCar.get();
  if (!look) return;
  if (colorUnlockState == ColorUnlockState::Success) look->OnClickColorUnlock(true);
  else if (colorUnlockState == ColorUnlockState::Fail) look->OnClickColorUnlock(false);
}

UIColorUnLock& UIColorUnLock::Build(Transform& root, UIControl& control, UILookCar& look) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIColorUnLock", 35, 0.15f);
  auto& dialog = go.AddComponent<UIColorUnLock>();
  dialog.m_uilookCar = Ref<UILookCar>(&look);
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform());
  dialog.other = Ref<GameObject>(&other);
  GameObject& body = UIFactory::Group(go.transform(), "Body");
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(420.f, 230.f), "UNLOCK THIS COLOUR?");
  menu_ui::Caption(body.transform(), "Price", "Keep this paint for", vec2(0.f, 30.f), 18.f);
  UIFactory::Image(body.transform(), "Gold", "Money_dollar", vec2(-50.f, -4.f), vec2(30.f), vec4(1.f), 3).raycastTarget = false;
  // The amount shown comes from the PlayerCarManage constant and is written once at build time, so
  // a change to that constant needs no edit here.
  menu_ui::Caption(body.transform(), "Amount", std::to_string(PlayerCarManage::UNLOCKGLODNUM), vec2(10.f, -4.f), 26.f, true,
                   menu_ui::kGold);
  Button& refuse = menu_ui::CaptionButton(body.transform(), "btnRefuse", "Button_red", "NO, THANKS", vec2(-95.f, -70.f), vec2(160.f, 46.f), 19.f);
  Button& confirm = menu_ui::CaptionButton(body.transform(), "btnConfirm", "Button_green", "UNLOCK", vec2(95.f, -70.f), vec2(160.f, 46.f));
  Button& exit = menu_ui::RoundButton(body.transform(), "btnExit", "Button_close", vec2(200.f, 105.f), 40.f);
  // The refuse button and the close button share one handler, so both count as Fail, just as
  // Escape does.
  refuse.onClick.Register(&dialog, &UIColorUnLock::OnClickRefuse);
  exit.onClick.Register(&dialog, &UIColorUnLock::OnClickRefuse);
  confirm.onClick.Register(&dialog, &UIColorUnLock::OnClickConfirm);
  dialog.btnRefuse = Ref<Button>(&refuse);
  dialog.btnConfirm = Ref<Button>(&confirm);
  dialog.btnExit = Ref<Button>(&exit);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiColorUnlock = UIControl::Screen(&go);
  go.SetActive(false);
  return dialog;
}
