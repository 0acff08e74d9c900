/*
 * Plays the opening of a box as a timed row of gift cards. HelpShowFront resets the counters and
 * has FillGifts build one hidden card per drawn gift; Update reveals them through ShowNext, and
 * Finish runs once after the last. Cards and the gift list in TreasureBoxOpenManage share their
 * order, so index i means the same gift in both. The caller must set treasureBoxGrade before
 * showing the screen, as it is read only then.
 */
#include "menus/UITreasureBoxOpen.h"

#include <string>

#include "boxes/TreasureBoxOpenManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using namespace engine;

namespace {
const char* kBoxSprites[4] = {"Box_gold", "Box_green", "Box_silver", "Box_purple"};
const char* kTechnologySprites[3] = {"Upgrade_Engine", "Upgrade_Wheel", "Upgrade_Brake"};

// Car and technology numbers are clamped to the pictures that exist: car type 9 would give
// "CarPoint08", and technology type 2 gives index 1, the wheel.
std::string GiftIcon(const TreasureBoxGiftStruct& gift) {
  switch (gift.giftType) {
    case GiftType::Money: return gift.moneyType == MoneyType::Diamond ? "Shop_diamond4" : "Shop_dollar4";
    case GiftType::CarPoint: return "CarPoint0" + std::to_string(Mathf::Clamp(gift.carType, 1, 8));
    case GiftType::TechnologyPoint:
      return kTechnologySprites[Mathf::Clamp(static_cast<int>(gift.technologyPointType), 1, 3) - 1];
  }
  return "NULL";
}
}  // namespace

void UITreasureBoxOpen::HelpShowFront() {
  if (Button* b = btnContinue.get()) b->gameObject().SetActive(false);
  isStop = false;
  finished_ = false;
  shown_ = 0;
  clock_ = kPopInterval;  // the first gift pops at once
  if (Sprite* s = textureTreasure.get()) s->SetSpriteName(kBoxSprites[Mathf::Clamp(treasureBoxGrade, 0, 3)]);
  FillGifts();
  // The empty listener takes Escape for this screen, so the reveal cannot be skipped past Finish.
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener([] {});
}

void UITreasureBoxOpen::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// Destroys the cards and empties the list. FillGifts calls it too, so a second showing never adds
// to old cards.
void UITreasureBoxOpen::HelpHideBack() {
  for (auto& gift : list_treasureBoxGifts) {
    if (GameObject* g = gift.get()) Destroy(g);
  }
  list_treasureBoxGifts.clear();
}

void UITreasureBoxOpen::FillGifts() {
  HelpHideBack();
  const auto& gifts = TreasureBoxOpenManage::GetListTreasureBoxGifts();
  // Centres the row: three gifts start at -96 * 2 * 0.5 = -96 and land on -96, 0 and 96. The size
  // becomes a float before 1 is subtracted, so an empty list does not wrap around.
  const float spacing = 96.f, first = -spacing * (static_cast<float>(gifts.size()) - 1.f) * 0.5f;
  for (size_t i = 0; i < gifts.size(); ++i) {
    Sprite& card = UIFactory::Sliced(row.get()->transform(), "TreasureBoxGiftSingle_" + std::to_string(i + 1), "OpenBox_Bg",
                                     vec2(first + spacing * i, 0.f), vec2(88.f, 104.f), vec4(1.f), 2);
    card.raycastTarget = false;
    UIFactory::Image(card.transform(), "Icon", GiftIcon(gifts[i]), vec2(0.f, 10.f), vec2(56.f), vec4(1.f), 3).raycastTarget = false;
    // Only money carries an amount; a point gift counts as one.
    const int amount = gifts[i].giftType == GiftType::Money ? gifts[i].moneyNum : 1;
    menu_ui::Caption(card.transform(), "Number", "X " + std::to_string(amount), vec2(0.f, -34.f), 17.f, true);
    // Hidden until ShowNext switches it on through its effect control.
    card.gameObject().SetActive(false);
    list_treasureBoxGifts.push_back(Ref<GameObject>(&card.gameObject()));
  }
}

// Advances even if a card is gone, so a lost card cannot stall the sequence.
void UITreasureBoxOpen::ShowNext() {
  if (shown_ >= static_cast<int>(list_treasureBoxGifts.size())) return;
  if (GameObject* g = list_treasureBoxGifts[shown_].get()) SpecialEffectControl::SetActive(g, true);
  ++shown_;
}

// The last gift is in: car points beyond a car's maximum become diamonds (the card then
// shows the diamonds), and Continue appears.
void UITreasureBoxOpen::Finish() {
  finished_ = true;
  const std::vector<int> turned = TreasureBoxOpenManage::ExchangeSurplusCarPoints(TreasureBoxOpenManage::GetListTreasureBoxGifts());
  for (size_t i = 0; i < turned.size() && i < list_treasureBoxGifts.size(); ++i) {
    GameObject* card = list_treasureBoxGifts[i].get();
    if (!card || turned[i] <= 0) continue;
    if (Transform* icon = card->transform().Find("Icon")) icon->gameObject().GetComponent<Sprite>()->SetSpriteName("Shop_diamond4");
    if (Transform* n = card->transform().Find("Number")) n->gameObject().GetComponent<Label>()->SetText("X " + std::to_string(turned[i]));
  }
  // Comes after the exchange, so the player cannot leave by Continue before surplus points are
  // turned.
  if (Button* b = btnContinue.get()) b->gameObject().SetActive(true);
}

void UITreasureBoxOpen::Update() {
  if (finished_) return;
  const int total = static_cast<int>(list_treasureBoxGifts.size());
  // After a tap the remaining cards appear in this one frame, while the clock keeps running
  // towards Finish.
  if (isStop) {
    while (shown_ < total) ShowNext();
  }
  clock_ += Time::deltaTime();
  if (clock_ >= kPopInterval && shown_ < total) {
    clock_ = 0.f;
    ShowNext();
  }
  // Each timed pop resets the clock, so Finish follows the last one after half an interval, 0.2 s.
  // With no gifts the clock already starts at 0.4 and Finish runs in the first Update.
  if (shown_ >= total && clock_ >= kPopInterval * 0.5f) Finish();
}

void UITreasureBoxOpen::OnClickContinue(Button&) { SpecialEffectControl::SetActive(&gameObject(), false); }

UITreasureBoxOpen& UITreasureBoxOpen::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UITreasureBoxOpen", 40, 0.15f);
  auto& screen = go.AddComponent<UITreasureBoxOpen>();
  Sprite& veil = menu_ui::Dimmer(go.transform(), 0.8f);
  Button& tap = veil.gameObject().AddComponent<Button>();
  tap.navigable = false;
  tap.onClick.Register(&screen, &UITreasureBoxOpen::OnClickScreen);
  screen.btnScreen = Ref<Button>(&tap);
  menu_ui::Caption(go.transform(), "Title", "YOUR BOX IS OPEN!", vec2(0.f, 190.f), 36.f, true, menu_ui::kGold);
  Sprite& box = UIFactory::Image(go.transform(), "textureTreasure", "Box_green", vec2(0.f, 95.f), vec2(120.f), vec4(1.f), 2);
  box.raycastTarget = false;
  screen.textureTreasure = Ref<Sprite>(&box);
  screen.row = Ref<GameObject>(&UIFactory::Group(go.transform(), "Gifts", vec2(0.f, -40.f)));
  Button& next = menu_ui::CaptionButton(go.transform(), "btnContinue", "Button_green", "CONTINUE", vec2(0.f, -170.f), vec2(190.f, 52.f));
  next.onClick.Register(&screen, &UITreasureBoxOpen::OnClickContinue);
  screen.btnContinue = Ref<Button>(&next);
  control.uiTreasureBoxOpen = UIControl::Screen(&go);
  go.SetActive(false);
  return screen;
}
