/*
 * Runs the car show: browsing, buying and the ways to the other screens. Each way of browsing ends
 * in SelectCar, which goes through the tile list; the list stores the car id and calls
 * UpdateCarShow to redraw from GameData::playerCarID. Leaving goes through Hide, which records the
 * reason in currentButtonType; HelpHideFront uses it to choose the camera move and HelpHideBack
 * the next screen. Build must create carDataShow before the purchase buttons, which are placed
 * inside it.
 */
#include "menus/UICarShow.h"

#include <cstdio>
#include <string>

#include "achievements/AchievementManage.h"
#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxTimeSkip.h"
#include "cameras/CamUICar.h"
#include "cameras/ShowCarControl.h"
#include "data/Table_UserCar.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "frame/GameData.h"
#include "menus/CarDataShow.h"
#include "menus/MenuWidgets.h"
#include "menus/ScrollViewShowCar.h"
#include "menus/UIGetNewCar.h"
#include "menus/UIMain.h"
#include "menus/UIShopEntrance.h"
#include "menus/UITreasureBox.h"
#include "progress/PlayerCarManage.h"
#include "progress/PlayerPossessData.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using namespace engine;

namespace {
// A car without a row in the user table counts as not bought.
bool Bought(int carID) {
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(carID);
  return car && car->purchaseState == 1;
}
}  // namespace

void UICarShow::HelpShowFront() {
  if (ShowCarControl* show = ShowCarControl::Instance()) show->ShowCurrentPlayerCar();
  if (CamUICar* cam = MenuCamera()) cam->EnterCarShowUI();
  // The subscriptions last only while the screen is shown: the handles are kept so that
  // HelpHideFront can reset them.
  onCarPoint_ = PlayerPossessData::OnCarPointChange.Subscribe(this, &UICarShow::UpdateCarShow);
  onBoxes_ = TreasureBoxManage::ChangeTreasureBoxNum.Subscribe(this, &UICarShow::UpdateBoxButton);
  if (GameObject* sign = achievementSign.get()) sign->SetActive(AchievementManage::CheckNewAchievementCompleteState());
  // The events report later changes only, so the box count and car details are also brought up to
  // date once here.
  UpdateBoxButton();
  UpdateCarShow();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UICarShow::OnEscape);
}

// Selects the stored car through the list, so that the lit tile and the list's index agree with
// GameData::playerCarID.
void UICarShow::HelpShowBack() { SelectCar(GameData::playerCarID); }

void UICarShow::HelpHideFront() {
  // Subscriptions and the escape listener are released before the camera check, so they go even
  // when there is no menu camera.
  onCarPoint_.Reset();
  onBoxes_.Reset();
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
  CamUICar* cam = MenuCamera();
  if (!cam) return;
  switch (currentButtonType) {
    case UICarShowButtonType::Start: cam->EnterChangeMap(); break;
    case UICarShowButtonType::Back: cam->EnterMain(); break;
    case UICarShowButtonType::LookCar: cam->EnterLookCar(); break;
    // The achievement list has no camera move of its own here; the camera stays as it is.
    case UICarShowButtonType::Achievement: break;
  }
}

void UICarShow::HelpHideBack() {
  UIControl* control = UIControl::Of(*this);
  if (!control) return;
  switch (currentButtonType) {
    case UICarShowButtonType::Back: control->createMain(); break;
    case UICarShowButtonType::LookCar: control->createLookCar(); break;
    case UICarShowButtonType::Achievement: control->createAchievement(); break;
    case UICarShowButtonType::Start:
      // The garage choice opens only when OpenGarageChoice asked for it; the flag is cleared so
      // that one request opens it once.
      if (garageChoicePending_) SpecialEffectControl::SetActive(uiChangeMap.get(), true);
      garageChoicePending_ = false;
      break;
  }
}

// The flag must be set before Hide, as HelpHideBack reads it to decide whether the garage choice
// opens.
void UICarShow::OpenGarageChoice() {
  garageChoicePending_ = true;
  Hide(UICarShowButtonType::Start);
}

void UICarShow::OnEscape() { Hide(UICarShowButtonType::Back); }

// The reason is stored before the effect starts, because both hide hooks branch on it.
void UICarShow::Hide(UICarShowButtonType type) {
  currentButtonType = type;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

// Redraws the stage car, padlocks, data panel, start button and name for the current car, and can
// be called at any time. It must not select a tile: selecting calls this method again through
// ScrollViewShowCar::setItemInfo.
void UICarShow::UpdateCarShow() {
  const int carID = GameData::playerCarID;
  if (ShowCarControl* show = ShowCarControl::Instance()) show->ShowCurrentPlayerCar();
  if (ScrollViewShowCar* list = m_scrollViewControl.get()) list->SetLockInfo();
  if (CarDataShow* data = carDataShow.get()) data->SetInfo(carID);
  const bool bought = Bought(carID);
  if (Button* start = btnStart.get()) start->SetInteractable(bought);
  // The clamp keeps the index inside the name table: id 0 would read the first name, id 9 the
  // eighth.
  if (Label* name = labCarName.get()) name->SetText(PlayerCarManage::CAR_NAME[Mathf::Clamp(carID, 1, 8) - 1]);
  if (Label* locked = labLocked.get()) locked->gameObject().SetActive(!bought);
}

// Goes through the list instead of setting the id directly, so that tile, stored id and display
// change together. Car ids start at 1, list indices at 0.
void UICarShow::SelectCar(int carID) {
  if (ScrollViewShowCar* list = m_scrollViewControl.get()) list->setCurrentItem(carID - 1);
}

void UICarShow::OnClickStart(Button&) {
  // Repeats the test behind the start button's interactable state, so an unbought car cannot start
  // a game from here.
  if (!Bought(GameData::playerCarID)) return;
  if (UIControl* control = UIControl::Of(*this)) control->createStartGame();
}

void UICarShow::OnClickBack(Button&) { Hide(UICarShowButtonType::Back); }
void UICarShow::OnClickLookCar(Button&) { Hide(UICarShowButtonType::LookCar); }
void UICarShow::OnClickAchievement(Button&) { Hide(UICarShowButtonType::Achievement); }

// Wraps after the last car: with eight cars, 3 gives 3 % 8 + 1 = 4 and 8 gives 0 + 1 = 1.
void UICarShow::OnClickNext(Button&) { SelectCar(GameData::playerCarID % GameData::MAX_CAR_COUNT + 1); }
void UICarShow::OnClickLast(Button&) {
  // Adding the count before the modulo keeps the value from going negative: with eight cars, 1
  // gives 7 % 8 + 1 = 8 and 5 gives 11 % 8 + 1 = 4.
  SelectCar((GameData::playerCarID + GameData::MAX_CAR_COUNT - 2) % GameData::MAX_CAR_COUNT + 1);
}

void UICarShow::OnClickUpgrade(Button&) {
  // The car show is not hidden for this screen, so Update may go on running beneath it;
  // ReadShoulderButtons therefore checks which screen is on top.
  if (UIControl* control = UIControl::Of(*this)) control->createCarUpgrade();
}

void UICarShow::ShowNewCar(int carID) {
  if (UIGetNewCar* popup = m_uiGetNewCar.get()) {
    // The pop-up gets its car before it is switched on, so it does not open with an earlier one.
    popup->setRewardInfo(carID);
    SpecialEffectControl::SetActive(&popup->gameObject(), true);
  }
}

void UICarShow::OnClickPurchaseGold(Button&) {
  const int carID = GameData::playerCarID;
  // Result 0 shows the new car, 1 and 2 lead to the shop, and other values only refresh the
  // screen.
  const int result = PlayerCarManage::PurchaseCarOfMoney(carID);
  if (result == 0) ShowNewCar(carID);
  else if (result == 1 || result == 2) {
    if (UIControl* control = UIControl::Of(*this)) control->createShop();
  }
  // Refreshed after every outcome; after a purchase this removes the padlock and enables the start
  // button.
  UpdateCarShow();
}

void UICarShow::OnClickPurchaseCarPoint(Button&) {
  const int carID = GameData::playerCarID;
  // A failed purchase leads to the box screen in its Pay mode instead of the shop.
  if (PlayerCarManage::PurchaseCarOfCarPoint(carID)) {
    ShowNewCar(carID);
  } else {
    // The mode is a static of UITreasureBox and must be set before the screen is created;
    // OnClickTreasureBox sets Free the same way, so neither inherits the other's mode.
    UITreasureBox::uiTreasureBoxType = UITreasureBoxType::Pay;
    if (UIControl* control = UIControl::Of(*this)) control->createTreasureBox();
  }
  UpdateCarShow();
}

void UICarShow::OnClickTreasureBox(Button&) {
  UITreasureBox::uiTreasureBoxType = UITreasureBoxType::Free;
  if (UIControl* control = UIControl::Of(*this)) control->createTreasureBox();
}

void UICarShow::UpdateBoxButton() {
  if (Label* count = labTrasureBoxNum.get()) count->SetText(std::to_string(TreasureBoxManage::hasTreasureBoxNum));
}

// The opening box's time left, or Ready; the shoulder buttons browse the cars.
void UICarShow::Update() {
  // Comes before the early returns, since browsing has to work without a time display or an
  // opening box.
  ReadShoulderButtons();
  GameObject* floor = timefloor.get();
  if (!floor) return;
  floor->SetActive(TreasureBoxManage::HasCurrentTreasureBox());
  if (!TreasureBoxManage::HasCurrentTreasureBox()) return;
  const long long remain = TreasureBoxTimeSkip::GetRemainTime();
  char text[32];
  if (remain > 0) {
    // Splits seconds into hours, minutes and seconds: 3725 gives 01:02:05. Hours are not wrapped,
    // so 100 hours or more simply take more digits.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", remain / 3600, remain / 60 % 60, remain % 60);
  } else {
    std::snprintf(text, sizeof text, "Ready");
  }
  // Update runs every frame, so the label is touched only when the text differs, about once a
  // second while counting down.
  if (Label* l = labTime.get(); l && l->text() != text) l->SetText(text);
}

// A swipe across the stage (begun off the buttons) shows the next or the previous car.
void UICarShow::ReadSwipe() {
  const bool down = Input::GetMouseButton(0) || Input::touchCount() > 0;
  // A touch takes precedence over the mouse position when both exist.
  const vec2 at = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
  if (down && !swiping_) {
    UISystem* ui = UISystem::Instance();
    swiping_ = true;
    // Judged once, at the press: a drag that begins on a button stays invalid until release, even
    // if it leaves the button.
    swipeValid_ = !(ui && ui->PressTargetAt(at));
    swipeStart_ = at;
  } else if (!down && swiping_) {
    swiping_ = false;
    const UIRoot* root = UIRoot::Of(*this);
    // Pixels become interface units, so the swipe length needed does not depend on the resolution:
    // 200 pixels at 2 pixels per unit count as 100. Without a root, pixels are used as they are.
    const float dx = (swipeEnd_.x - swipeStart_.x) / (root ? root->pixelsPerUnit() : 1.f);
    // Dragging left shows the next car and dragging right the previous one, with the same wrap as
    // the arrow buttons; a shorter drag does nothing.
    if (swipeValid_ && dx <= -kSwipeUnits) SelectCar(GameData::playerCarID % 8 + 1);
    if (swipeValid_ && dx >= kSwipeUnits) SelectCar((GameData::playerCarID + 6) % 8 + 1);
  }
  // Recorded only while held: on release the touch is gone and the position read above may be the
  // mouse's. On the first frame it equals the start, so a tap measures 0.
  if (down) swipeEnd_ = at;
}

// Only while the car show is the screen on top (not under the upgrade screen or a pop-up).
void UICarShow::ReadShoulderButtons() {
  const auto screens = SpecialEffectControl::ActiveScreens();
  // The last entry is taken as the top screen. Returning here skips the swipe as well as the keys.
  if (screens.empty() || &screens.back()->gameObject() != &gameObject()) return;
  if (Input::GetKeyDown(KeyCode::JoystickButton4) || Input::GetKeyDown(KeyCode::Q)) SelectCar((GameData::playerCarID + 6) % 8 + 1);
  if (Input::GetKeyDown(KeyCode::JoystickButton5) || Input::GetKeyDown(KeyCode::E)) SelectCar(GameData::playerCarID % 8 + 1);
  ReadSwipe();
}

void UICarShow::BuildPurchaseButtons() {
  // Dereferenced without a check, so carDataShow must be set and its button groups must exist by
  // now.
  CarDataShow& data = *carDataShow.get();
  Button& gold = menu_ui::CaptionButton(data.purchaseGold.get()->transform(), "btnPurchaseGold", "Button_orange", "",
                                        vec2(0.f), vec2(230.f, 42.f));
  Sprite& money = UIFactory::Image(gold.transform(), "spr_MoneyType", "Money_dollar", vec2(-80.f, 0.f), vec2(28.f), vec4(1.f), 4);
  money.raycastTarget = false;
  data.spr_MoneyType = Ref<Sprite>(&money);
  // Relies on CaptionButton making a child named "Label" even for an empty caption. The sprite and
  // number labels made here are stored in carDataShow's own fields, since they belong to its price
  // display.
  data.labPurchaseGoldNum = Ref<Label>(gold.transform().Find("Label")->gameObject().GetComponent<Label>());
  menu_ui::Caption(gold.transform(), "Buy", "BUY", vec2(78.f, 1.f), 18.f, true).SetDepth(4);
  gold.onClick.Register(this, &UICarShow::OnClickPurchaseGold);
  btnPurchaseGold = Ref<Button>(&gold);
  Button& points = menu_ui::CaptionButton(data.purchaseCarPoint.get()->transform(), "btnPurchaseCarPoint", "Button_blue", "",
                                          vec2(0.f), vec2(230.f, 38.f), 19.f);
  UIFactory::Image(points.transform(), "Icon", "CarPoint", vec2(-80.f, 0.f), vec2(26.f), vec4(1.f), 4).raycastTarget = false;
  data.labPurchaseCarPointNum = Ref<Label>(points.transform().Find("Label")->gameObject().GetComponent<Label>());
  menu_ui::Caption(points.transform(), "Buy", "UNLOCK", vec2(72.f, 1.f), 16.f, true).SetDepth(4);
  points.onClick.Register(this, &UICarShow::OnClickPurchaseCarPoint);
  btnPurchaseCarPoint = Ref<Button>(&points);
  Button& upgrade = menu_ui::IconButton(data.upgrade.get()->transform(), "btnUpgrade", "Button_blue", "Icon_upgrade",
                                        vec2(0.f), vec2(230.f, 42.f));
  // The icon moves left to make room for a caption beside it; a caption passed to IconButton would
  // go under the icon.
  upgrade.transform().Find("Icon")->SetLocalPosition(vec3(-70.f, 0.f, 0.f));
  menu_ui::Caption(upgrade.transform(), "Label", "UPGRADE", vec2(14.f, 1.f), 22.f, true).SetDepth(4);
  upgrade.onClick.Register(this, &UICarShow::OnClickUpgrade);
  btnUpgrade = Ref<Button>(&upgrade);
}

void UICarShow::BuildButtons(Transform& t) {
  Button& back = menu_ui::RoundButton(t, "btnBack", "Button_back", vec2(0.f), 48.f);
  // Placed by its anchor, so the zero position given above does not matter: 40 units in from the
  // left edge and 36 down from the top.
  back.GetComponent<Sprite>()->AnchorPoint(vec2(0.f, 1.f), vec2(40.f, -36.f));
  back.onClick.Register(this, &UICarShow::OnClickBack);
  btnBack = Ref<Button>(&back);
  Button& last = menu_ui::RoundButton(t, "btnLast", "Button_last", vec2(0.f), 52.f);
  last.GetComponent<Sprite>()->AnchorPoint(vec2(0.f, 0.5f), vec2(130.f, 20.f));
  last.onClick.Register(this, &UICarShow::OnClickLast);
  btnLast = Ref<Button>(&last);
  Button& next = menu_ui::RoundButton(t, "btnNext", "Button_next", vec2(0.f), 52.f);
  next.GetComponent<Sprite>()->AnchorPoint(vec2(1.f, 0.5f), vec2(-345.f, 20.f));
  next.onClick.Register(this, &UICarShow::OnClickNext);
  btnNext = Ref<Button>(&next);
  // Makes a button on the left edge at height y from the middle; the three calls step down by 74
  // units: 110, 36, -38.
  auto side = [&](const char* name, const char* icon, const char* caption, float y) -> Button& {
    Button& b = menu_ui::IconButton(t, name, "Button_blue", icon, vec2(0.f), vec2(78.f, 66.f), caption);
    b.GetComponent<Sprite>()->AnchorPoint(vec2(0.f, 0.5f), vec2(48.f, y));
    return b;
  };
  Button& look = side("btnLookCar", "Icon_paint", "PAINT", 110.f);
  Button& achievement = side("btnAchievement", "Icon_achievement", "AWARDS", 36.f);
  Button& box = side("btnTreasureBox", "Icon_box", "BOXES", -38.f);
  look.onClick.Register(this, &UICarShow::OnClickLookCar);
  achievement.onClick.Register(this, &UICarShow::OnClickAchievement);
  box.onClick.Register(this, &UICarShow::OnClickTreasureBox);
  btnLookCar = Ref<Button>(&look);
  btnAchievement = Ref<Button>(&achievement);
  btnTreasureBox = Ref<Button>(&box);
  Sprite& sign = UIFactory::Image(achievement.transform(), "sign", "Badge_new", vec2(32.f, 26.f), vec2(18.f), vec4(1.f), 6);
  sign.raycastTarget = false;
  // Kept as an object because HelpShowFront switches the whole badge on or off.
  achievementSign = Ref<GameObject>(&sign.gameObject());
  Sprite& badge = UIFactory::Image(box.transform(), "Badge", "Badge_count", vec2(32.f, 26.f), vec2(26.f), vec4(1.f), 6);
  badge.raycastTarget = false;
  labTrasureBoxNum = Ref<Label>(&menu_ui::Caption(badge.transform(), "labTrasureBoxNum", "0", vec2(0.f, 1.f), 15.f, true));
  // One above the badge's depth of 6, so the number is drawn over it; the time label does the same
  // over its floor.
  labTrasureBoxNum.get()->SetDepth(7);
  Sprite& floor = UIFactory::Sliced(box.transform(), "timefloor", "Panel_inner", vec2(0.f, -46.f), vec2(76.f, 22.f), vec4(1.f), 5);
  floor.raycastTarget = false;
  labTime = Ref<Label>(&menu_ui::Caption(floor.transform(), "labTime", "", vec2(0.f), 13.f, true, menu_ui::kGold));
  labTime.get()->SetDepth(6);
  // Update switches this floor, and the time label with it, by whether a box is being opened.
  timefloor = Ref<GameObject>(&floor.gameObject());
  Button& start = menu_ui::IconButton(t, "btnStart", "Button_green", "Icon_play", vec2(0.f), vec2(180.f, 64.f));
  start.GetComponent<Sprite>()->AnchorPoint(vec2(1.f, 0.f), vec2(-110.f, 48.f));
  start.transform().Find("Icon")->SetLocalPosition(vec3(-52.f, 0.f, 0.f));
  menu_ui::Caption(start.transform(), "Label", "DRIVE", vec2(16.f, 1.f), 32.f, true).SetDepth(4);
  start.onClick.Register(this, &UICarShow::OnClickStart);
  btnStart = Ref<Button>(&start);
}

UICarShow& UICarShow::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UICarShow", 10);
  auto& show = go.AddComponent<UICarShow>();
  // A small sprite used as an anchor at the top centre; the name and the locked notice are placed
  // relative to it and move with it.
  Sprite& top = UIFactory::Image(go.transform(), "Top", "NULL", vec2(0.f), vec2(4.f), vec4(1.f), 0);
  top.raycastTarget = false;
  top.AnchorPoint(vec2(0.5f, 1.f), vec2(-60.f, -36.f));
  show.labCarName = Ref<Label>(&menu_ui::Caption(top.transform(), "labCarName", "", vec2(0.f), 40.f, true));
  show.labLocked = Ref<Label>(&menu_ui::Caption(top.transform(), "labLocked", "NOT IN YOUR GARAGE YET", vec2(0.f, -30.f),
                                                15.f, false, menu_ui::kGold));
  UIShopEntrance::Build(go.transform(), control);
  // Must precede BuildPurchaseButtons, which puts its buttons into the groups of this panel.
  show.carDataShow = Ref<CarDataShow>(&CarDataShow::Build(go.transform()));
  show.BuildPurchaseButtons();
  show.BuildButtons(go.transform());
  // The list gets a reference back to this screen, through which a selection calls UpdateCarShow.
  show.m_scrollViewControl = Ref<ScrollViewShowCar>(&ScrollViewShowCar::Build(go.transform(), show));
  show.m_uiGetNewCar = Ref<UIGetNewCar>(&UIGetNewCar::Build(go.transform()));
  control.uiCarShow = UIControl::Screen(&go);
  // Registered with the control and then left off; car, box count and listeners are set up in the
  // show hooks.
  go.SetActive(false);
  return show;
}
