/*
 * Runs the daily draw and plays it as a light moving round ten tiles. A press on the spin button
 * settles the result first and computes how many steps lead to it; Update then moves the light one
 * tile at a time and hands over to checkedShow, which redraws the ring and opens the pop-up. The
 * flag isLuckDarwing ties this together: while it is set, Update animates, the spin button is off
 * and Escape is ignored. The lit tile index is kept between spins, so each run starts where the
 * last one stopped.
 */
#include "menus/UIDailyGift.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameControl.h"
#include "menus/MenuWidgets.h"
#include "progress/DailyGiftManage.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

namespace {
const char* kMoney[2] = {"Shop_dollar4", "Shop_diamond4"};
const char* kTechnology[3] = {"Upgrade_Engine", "Upgrade_Wheel", "Upgrade_Brake"};

// Picks the sprite name by gift type. Clamping keeps the names and the table index in range: car
// point type 3 gives "CarPoint03", technology type 2 reads entry 1, "Upgrade_Wheel". A type
// outside the three cases falls through to "NULL", the name Build also gives to icons not yet
// filled.
std::string GiftIcon(const VantorData::DailyGiftStruct& g) {
  switch (g.giftType) {
    case GiftType::Money: return kMoney[g.moneyType == MoneyType::Diamond ? 1 : 0];
    case GiftType::CarPoint: return "CarPoint0" + std::to_string(Mathf::Clamp(g.carPointType, 1, 8));
    case GiftType::TechnologyPoint: return kTechnology[Mathf::Clamp(static_cast<int>(g.technologyPointType), 1, 3) - 1];
  }
  return "NULL";
}
// Reads the amount from the field that belongs to the gift type, so it must cover the same cases
// as GiftIcon; other types give 0.
int GiftAmount(const VantorData::DailyGiftStruct& g) {
  switch (g.giftType) {
    case GiftType::Money: return g.moneyNum;
    case GiftType::CarPoint: return g.carPointNum;
    case GiftType::TechnologyPoint: return g.technologyPointNum;
  }
  return 0;
}
}  // namespace

void UIDailyGift::HelpShowFront() {
  isLuckDarwing = false;
  if (GameObject* popup = rewardPopup.get()) popup->SetActive(false);
  Refresh();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIDailyGift::OnEscape);
}

void UIDailyGift::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIDailyGift::OnEscape() {
  // Escape works in layers: ignored during a spin, then it closes the reward pop-up if that is
  // open, and only a further press leaves the screen. The drive is resumed just on that last path,
  // and only if a GameControl exists.
  if (isLuckDarwing) return;
  if (GameObject* popup = rewardPopup.get(); popup && popup->activeSelf()) {
    popup->SetActive(false);
    return;
  }
  SpecialEffectControl::SetActive(&gameObject(), false);
  if (GameControl* drive = GameControl::Instance()) drive->setResume();
}

void UIDailyGift::SetSpinButton() {
  Button* b = btnGoodLuck.get();
  if (!b) return;
  // Three conditions must hold: no spin running, at least one gift left, and a draw enabled.
  // Callers must therefore update isLuckDarwing before calling this, or the button shows the old
  // state.
  const bool on = !isLuckDarwing && !DailyGiftManage::IsOpenAllDailyGift() && DailyGiftManage::DailyGiftEnableState;
  const char* sprite = on ? "Button_orange" : "Button_Gray";
  b->SetNormalSprite(sprite);
  if (auto* s = b->GetComponent<Sprite>()) s->SetSpriteName(sprite);
  b->SetInteractable(on);
}

void UIDailyGift::Refresh() {
  for (int i = 0; i < kTiles; ++i) {
    Sprite* tile = tiles[i].get();
    if (!tile) continue;
    const auto& gift = DailyGiftManage::MyToDay_DailyGifts(i);
    const bool taken = DailyGiftManage::MyToDay_DailyGiftGetState(i);
    // This resets the picture of each tile, including the highlighted one, so a highlight has to
    // be set again after Refresh.
    tile->SetSpriteName("OpenBox_Bg");
    tile->SetColor(taken ? vec4(0.45f, 0.45f, 0.5f, 1.f) : vec4(1.f));
    // The children are found by the names given in Build. Renaming one there makes its lookup
    // fail, and that part of the tile silently stops updating.
    if (Transform* icon = tile->transform().Find("Icon")) icon->gameObject().GetComponent<Sprite>()->SetSpriteName(GiftIcon(gift));
    if (Transform* n = tile->transform().Find("Number")) n->gameObject().GetComponent<Label>()->SetText("X " + std::to_string(GiftAmount(gift)));
    if (Transform* mark = tile->transform().Find("check")) mark->gameObject().SetActive(taken);
  }
  SetSpinButton();
}

void UIDailyGift::Light(int index) {
  if (Sprite* old = tiles[lit_].get()) old->SetSpriteName("OpenBox_Bg");
  // Wraps in both directions: 10 becomes 0, and -1 becomes 9, since the added kTiles lifts the
  // negative remainder before the second modulo. The old tile is cleared first, while lit_ still
  // points at it.
  lit_ = (index % kTiles + kTiles) % kTiles;
  if (Sprite* now = tiles[lit_].get()) now->SetSpriteName("DailyBonus_Selected");
}

// The draw happens (and pays) at once; the light then runs two rounds and slows onto it.
void UIDailyGift::OnClickGoodLuck(Button&) {
  if (isLuckDarwing || !DailyGiftManage::DailyGiftEnableState) return;
  const int end = DailyGiftManage::GetTheTimeDailyGift();
  // A negative index means nothing was drawn. Leaving before DisableDailyGiftState keeps the
  // enabled state as it was and starts no animation.
  if (end < 0) return;
  DailyGiftManage::DisableDailyGiftState();
  endIndex_ = end;
  // Two full rounds plus the forward distance to the drawn tile. From tile 7 to tile 3, the
  // difference -4 becomes 6, so 26 steps are run, and 7 + 26 = 33 wraps to 3.
  stepsLeft_ = 2 * kTiles + ((end - lit_) % kTiles + kTiles) % kTiles;
  stepClock_ = 0.f;
  isLuckDarwing = true;
  SetSpinButton();
  OnLuckDrawClick.Raise();
}

void UIDailyGift::Update() {
  if (!isLuckDarwing) return;
  stepClock_ += Time::deltaTime();
  // With 26 steps left the wait is about 0.05 s, with 1 left 0.19 s, and with 0 left 0.34 s. That
  // last wait holds the light on the drawn tile before the pop-up appears.
  const float interval = 0.04f + 0.3f / (1.f + static_cast<float>(stepsLeft_));  // slower towards the end
  if (stepClock_ < interval) return;
  // The clock restarts from zero instead of keeping the surplus, so a long frame still moves the
  // light by one tile and none is skipped.
  stepClock_ = 0.f;
  if (stepsLeft_ > 0) {
    Light(lit_ + 1);
    --stepsLeft_;
    return;
  }
  // Cleared before checkedShow, whose Refresh sets the spin button from this flag; otherwise the
  // button would stay grey after the spin.
  isLuckDarwing = false;
  checkedShow(endIndex_);
}

void UIDailyGift::checkedShow(int index) {
  // Refresh comes before Light because it would wipe the highlight. It isn't called during the
  // spin either, so the drawn tile doesn't turn grey before the light gets there.
  Refresh();
  Light(index);
  const auto& gift = DailyGiftManage::MyToDay_DailyGifts(index);
  if (Sprite* s = sprRewardInfo.get()) s->SetSpriteName(GiftIcon(gift));
  if (Label* l = labRewardInfo.get()) l->SetText("X " + std::to_string(GiftAmount(gift)));
  if (GameObject* popup = rewardPopup.get()) popup->SetActive(true);
}

void UIDailyGift::OnClickConfirm(Button&) {
  if (GameObject* popup = rewardPopup.get()) popup->SetActive(false);
}

UIDailyGift& UIDailyGift::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIDailyGift", 50, 0.15f);
  auto& screen = go.AddComponent<UIDailyGift>();
  menu_ui::Dimmer(go.transform(), 0.65f);
  GameObject& body = UIFactory::Group(go.transform(), "Body");
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(560.f, 420.f), "DAILY GIFT");
  for (int i = 0; i < kTiles; ++i) {
    // Starts at a quarter turn and subtracts a tenth of a circle per tile, so tile 0 is at the top
    // and the order runs clockwise. The ring is an ellipse centred at y = -14, where the spin
    // button sits: tile 0 lands at (0, 116) and tile 5 at (0, -144).
    const float a = 1.5707963f - 6.2831853f * i / kTiles;
    Sprite& tile = UIFactory::Sliced(body.transform(), "DailyGiftOption_" + std::to_string(i + 1), "OpenBox_Bg",
                                     vec2(std::cos(a) * 195.f, std::sin(a) * 130.f - 14.f), vec2(76.f, 76.f), vec4(1.f), 2);
    tile.raycastTarget = false;
    UIFactory::Image(tile.transform(), "Icon", "NULL", vec2(0.f, 8.f), vec2(42.f), vec4(1.f), 3).raycastTarget = false;
    menu_ui::Caption(tile.transform(), "Number", "", vec2(0.f, -24.f), 14.f, true);
    Sprite& check = UIFactory::Image(tile.transform(), "check", "Mark_check", vec2(24.f, 24.f), vec2(24.f), vec4(1.f), 5);
    check.raycastTarget = false;
    screen.tiles[i] = Ref<Sprite>(&tile);
  }
  Button& spin = menu_ui::CaptionButton(body.transform(), "btnGoodLuck", "Button_orange", "SPIN", vec2(0.f, -14.f), vec2(150.f, 56.f), 26.f);
  spin.onClick.Register(&screen, &UIDailyGift::OnClickGoodLuck);
  screen.btnGoodLuck = Ref<Button>(&spin);
  Button& exit = menu_ui::RoundButton(body.transform(), "btnExit", "Button_close", vec2(265.f, 195.f), 42.f);
  exit.onClick.Register(&screen, &UIDailyGift::OnClickExit);
  screen.btnExit = Ref<Button>(&exit);
  // The pop-up hangs on the screen root and not on Body, so it takes no part in the scale effect
  // and can be switched on and off by itself.
  GameObject& popup = UIFactory::Group(go.transform(), "UIDailyReward");
  menu_ui::Dimmer(popup.transform(), 0.5f);
  menu_ui::Card(popup.transform(), "Card", vec2(0.f), vec2(300.f, 220.f), "YOU WON");
  Sprite& icon = UIFactory::Image(popup.transform(), "sprRewardInfo", "NULL", vec2(0.f, 10.f), vec2(72.f), vec4(1.f), 3);
  icon.raycastTarget = false;
  screen.sprRewardInfo = Ref<Sprite>(&icon);
  screen.labRewardInfo = Ref<Label>(&menu_ui::Caption(popup.transform(), "labRewardInfo", "", vec2(0.f, -40.f), 22.f, true));
  Button& ok = menu_ui::CaptionButton(popup.transform(), "btnConfirm", "Button_green", "GREAT!", vec2(0.f, -80.f), vec2(140.f, 42.f));
  ok.onClick.Register(&screen, &UIDailyGift::OnClickConfirm);
  screen.btnConfirm = Ref<Button>(&ok);
  popup.SetActive(false);
  screen.rewardPopup = Ref<GameObject>(&popup);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiDailyGift = UIControl::Screen(&go);
  go.SetActive(false);
  return screen;
}
