/*
 * Builds and runs a screen whose tiles, opening slot and paid tab show state held by
 * TreasureBoxManage and TreasureBoxTimeSkip. Build creates the widgets once and leaves the screen
 * hidden; HelpShowFront subscribes to box and video events, and HelpHideFront drops them. Clicks
 * that change the opening slot alter the inventory first and then call SetInitInfo to redraw,
 * while Update rewrites just what depends on time. Opening a box passes its look to
 * UITreasureBoxOpen through a static field before that screen is brought up, and a lack of
 * diamonds leads to the shop.
 */
#include "menus/UITreasureBox.h"

#include <cstdio>
#include <string>

#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxOpenManage.h"
#include "boxes/TreasureBoxTimeSkip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameControl.h"
#include "menus/MenuWidgets.h"
#include "menus/UIShopEntrance.h"
#include "menus/UITreasureBoxOpen.h"
#include "platform/Platform.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

namespace {
const char* BoxSprite(TreasureBoxGrade grade) {
  switch (grade) {
    case TreasureBoxGrade::Green: return "Box_green";
    case TreasureBoxGrade::Yellow: return "Box_silver";
    case TreasureBoxGrade::Red: return "Box_purple";
    default: return "";
  }
}
// The wait printed on a tile, in whole units by integer division: a green box of 1800 s reads "30
// min" and one of 300 s "05 min", while another grade with 7200 s reads "2 h". A rest below one
// unit is dropped.
std::string SlotTime(TreasureBoxGrade grade) {
  char text[48];
  const long long seconds = TreasureBoxManage::GetOpeningDuration(grade);
  if (grade == TreasureBoxGrade::Green) std::snprintf(text, sizeof text, "%02lld min", seconds / 60);
  else std::snprintf(text, sizeof text, "%lld h", seconds / 3600);
  return text;
}
// Sets the name on the button's normal state and on its Sprite component, so that the two agree. A
// null button is skipped, which lets callers pass an unset reference straight from get().
void SetButtonSprite(Button* b, const char* sprite) {
  if (!b) return;
  b->SetNormalSprite(sprite);
  if (auto* s = b->GetComponent<Sprite>()) s->SetSpriteName(sprite);
}
}  // namespace

// Box events are not heard while the screen is hidden, so SetInitInfo has to run here to catch up
// with changes made meanwhile.
void UITreasureBox::HelpShowFront() {
  if (GameObject* o = otherObject.get()) o->SetActive(true);
  if (Label* l = labMessage.get()) l->SetText("");
  onBoxes_ = TreasureBoxManage::ChangeTreasureBoxNum.Subscribe(this, &UITreasureBox::SetInitInfo);
  if (Platform* bridge = Platform::Instance()) onVideo_ = bridge->SubscribeOnRewardVideoCallBack(this, &UITreasureBox::OnRewardVideo);
  SetInitInfo();
  // The tab type is static: the screen comes back on the tab last shown, or on one chosen through
  // the field beforehand.
  ShowTab(uiTreasureBoxType);
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UITreasureBox::OnEscape);
}

void UITreasureBox::HelpHideFront() {
  onBoxes_.Reset();
  onVideo_.Reset();
  if (GameObject* o = otherObject.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// Shared by Escape and the exit button. The drive resumes only if a GameControl exists.
void UITreasureBox::OnEscape() {
  SpecialEffectControl::SetActive(&gameObject(), false);
  if (GameControl* drive = GameControl::Instance()) drive->setResume();
}

// Both tabs stay built; switching toggles the two panels and swaps the tab sprites, so exactly one
// panel is on after the call.
void UITreasureBox::ShowTab(UITreasureBoxType type) {
  uiTreasureBoxType = type;
  const bool free = type == UITreasureBoxType::Free;
  if (GameObject* p = freePanel.get()) p->SetActive(free);
  if (GameObject* p = payPanel.get()) p->SetActive(!free);
  SetButtonSprite(btnFree.get(), free ? "Tab_Blue" : "Tab_Gray");
  SetButtonSprite(btnPay.get(), free ? "Tab_Gray" : "Tab_Blue");
}

// Tile k shows inventory entry k, so k must lie in 0..Slots-1. The children are found by the names
// BuildFreeTab gives them; renaming one there without changing it here leaves that part of the
// tile stale.
void UITreasureBox::FillSlot(int k) {
  Button* button = slotButtons[k].get();
  if (!button) return;
  const TreasureBoxGrade grade = TreasureBoxManage::m_treasureBoxs[k].grade;
  const bool empty = grade == TreasureBoxGrade::None;
  Transform& t = button->transform();
  if (Transform* tex = t.Find("Texture")) {
    tex->gameObject().SetActive(!empty);
    if (!empty) tex->gameObject().GetComponent<Sprite>()->SetSpriteName(BoxSprite(grade));
  }
  if (Transform* hint = t.Find("hintTime")) {
    hint->gameObject().SetActive(!empty);
    if (!empty) hint->gameObject().GetComponent<Label>()->SetText(SlotTime(grade));
  }
  if (Transform* mark = t.Find("labelEmpty")) mark->gameObject().SetActive(empty);
}

// Redraws everything that depends on the inventory. It may be called at any time, since it reads
// the current state and keeps nothing but the reset of lastRemindTime.
void UITreasureBox::SetInitInfo() {
  for (int k = 0; k < Slots; ++k) FillSlot(k);
  const bool occupied = TreasureBoxManage::HasCurrentTreasureBox();
  if (GameObject* g = treasureNoNull.get()) g->SetActive(occupied);
  if (GameObject* g = treasureNull.get()) g->SetActive(!occupied);
  // Update reaches its comparison only with a positive remaining time, so -1 never matches and the
  // countdown is written afresh on the next frame.
  lastRemindTime = -1;
  if (!occupied) return;
  // The two skip buttons and the "tap to open" hint occupy the same area, so one set is shown
  // while the box waits and the other once the wait is over.
  const bool ready = TreasureBoxTimeSkip::GetRemainTime() <= 0;
  if (Sprite* s = sprOpeningBox.get()) s->SetSpriteName(BoxSprite(TreasureBoxManage::currentTreasureBox.grade));
  if (Button* b = btnUseDiamond.get()) b->gameObject().SetActive(!ready);
  if (Button* b = btnSkipTime.get()) b->gameObject().SetActive(!ready);
  if (Label* l = lab_TapToOpen.get()) l->gameObject().SetActive(ready);
}

// The countdown of the opening box and the skip price, rewritten when the second changes.
void UITreasureBox::Update() {
  if (!TreasureBoxManage::HasCurrentTreasureBox()) return;
  const long long remain = TreasureBoxTimeSkip::GetRemainTime();
  if (remain <= 0) {
    // The label's own text serves as the flag: the first frame at zero writes "Ready" and redraws
    // the slot, and later frames find the text already there and do nothing.
    if (Label* l = lab_OpenBoxTime.get(); l && l->text() != "Ready") {
      l->SetText("Ready");
      SetInitInfo();
    }
    return;
  }
  // Runs ahead of the early return below, so the video button is checked every frame of the
  // countdown and not just when the second changes.
  UpdateVideoButton();
  if (remain == lastRemindTime) return;
  char text[32];
  // Hours, minutes and seconds: 3725 s gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown
  // as "01 : 02 : 05".
  std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", remain / 3600, remain / 60 % 60, remain % 60);
  if (Label* l = lab_OpenBoxTime.get()) l->SetText(text);
  if (Label* l = lab_DiamondConsume.get()) l->SetText(TreasureBoxTimeSkip::GetShownSkipPriceText(remain));
  lastRemindTime = remain;
}

// The video skip: offered when a video is ready and the cool-down is over; its label
// shows the cool-down. Both are written only when they change.
void UITreasureBox::UpdateVideoButton() {
  Button* b = btnSkipTime.get();
  if (!b) return;
  const bool offered = TreasureBoxTimeSkip::IsVideoSkipOffered();
  if (b->interactable() != offered) {
    b->SetInteractable(offered);
    SetButtonSprite(b, offered ? "Button_orange" : "Button_Gray");
  }
  const std::string text = TreasureBoxTimeSkip::GetVideoButtonText();
  if (Label* l = lab_AdMovieHint.get(); l && l->text() != text) l->SetText(text);
}

// The offer is checked again on the click because the button's state dates from the last Update.
void UITreasureBox::OnClickSkipVideo(Button&) {
  if (TreasureBoxTimeSkip::IsVideoSkipOffered()) Platform::ShowRewardVideo();
}

// Subscribed only between HelpShowFront and HelpHideFront. The redraw follows the time change, so
// a box that became ready by it shows the hint at once.
void UITreasureBox::OnRewardVideo() {
  TreasureBoxTimeSkip::OnRewardVideoFinished();
  SetInitInfo();
}

// Pushing this screen as a stored popover before hiding it is what brings it back when the shop
// closes. Without a UIControl there is no shop to open, so the screen stays as it is.
void UITreasureBox::NotEnoughDiamonds() {
  Debug::Log("UITreasureBox: not enough diamonds, opening the shop");
  UIControl* control = UIControl::Of(*this);
  if (!control) return;
  control->PushStoragePopover(&gameObject());
  SpecialEffectControl::SetActive(&gameObject(), false);
  control->createShop();
}

// Ignored while the slot is empty or its wait still runs, since the box picture can be tapped at
// any time.
void UITreasureBox::OnClickOpen(Button&) {
  if (!TreasureBoxManage::HasCurrentTreasureBox() || TreasureBoxTimeSkip::GetRemainTime() > 0) return;
  // Taken while the box is still in the slot, before the call below opens it. The open screen uses
  // the number as an index into its box sprites.
  UITreasureBoxOpen::treasureBoxGrade = static_cast<int>(TreasureBoxManage::currentTreasureBox.grade);
  TreasureBoxManage::OpenCurrentTreasureBox();
  SetInitInfo();
  if (UIControl* control = UIControl::Of(*this)) control->createTreasureBoxOpen();
}

// Every result except a lack of diamonds ends in a redraw, which also covers a click that changed
// nothing.
void UITreasureBox::OnClickUseDiamond(Button&) {
  const auto result = TreasureBoxTimeSkip::SkipWithDiamonds();
  if (result == TreasureBoxTimeSkip::SkipResult::NotEnoughDiamonds) NotEnoughDiamonds();
  else SetInitInfo();
}

// A false return is treated as too few diamonds: nothing is opened and the player goes to the
// shop.
void UITreasureBox::OnClickBuyPay(Button&) {
  if (!TreasureBoxManage::BuyPayTreasureBox()) {
    NotEnoughDiamonds();
    return;
  }
  UITreasureBoxOpen::treasureBoxGrade = 0;
  if (UIControl* control = UIControl::Of(*this)) control->createTreasureBoxOpen();
}

// One handler serves all the tiles; the clicked one is found by comparing addresses, and its index
// is also the inventory index. An empty tile returns before any highlight changes.
void UITreasureBox::OnClickSlot(Button& button) {
  for (int k = 0; k < Slots; ++k) {
    if (slotButtons[k].get() != &button) continue;
    if (TreasureBoxManage::m_treasureBoxs[k].grade == TreasureBoxGrade::None) return;
    for (int j = 0; j < Slots; ++j) SetButtonSprite(slotButtons[j].get(), j == k ? "GetBonus_BoxBgSelected" : "GetBonus_BoxBg");
    // A refusal changes only the message; the highlight stays on the clicked tile.
    if (!TreasureBoxManage::MoveTreasureBoxToOpening(k)) {
      if (Label* l = labMessage.get()) l->SetText("A box is already opening: open it or skip its wait first");
    }
    SetInitInfo();
  }
}

// Makes two groups at the same spot, treasureNoNull for an opening box and treasureNull for the
// idle hint, and SetInitInfo shows one of them. The tiles below belong to neither and stay visible
// in both cases.
void UITreasureBox::BuildFreeTab(Transform& body) {
  GameObject& free = UIFactory::Group(body, "UITreasureBoxFree", vec2(0.f, -20.f));
  freePanel = Ref<GameObject>(&free);
  GameObject& busy = UIFactory::Group(free.transform(), "treasureNoNull", vec2(0.f, 60.f));
  treasureNoNull = Ref<GameObject>(&busy);
  Sprite& box = UIFactory::Image(busy.transform(), "btnOpen", "Box_green", vec2(-170.f, 0.f), vec2(110.f), vec4(1.f), 3);
  Button& open = box.gameObject().AddComponent<Button>();
  menu_ui::KeepColors(open);
  open.onClick.Register(this, &UITreasureBox::OnClickOpen);
  btnOpen = Ref<Button>(&open);
  sprOpeningBox = Ref<Sprite>(&box);
  lab_OpenBoxTime = Ref<Label>(&menu_ui::Caption(busy.transform(), "lab_OpenBoxTime", "", vec2(92.f, 34.f), 30.f, true));
  lab_TapToOpen = Ref<Label>(&menu_ui::Caption(busy.transform(), "lab_TapToOpen", "TAP THE BOX TO OPEN IT", vec2(92.f, -10.f),
                                               18.f, true, menu_ui::kGold));
  Button& skip = menu_ui::CaptionButton(busy.transform(), "btnUseDiamond", "Button_orange", "", vec2(10.f, -20.f),
                                        vec2(150.f, 44.f), 20.f);
  // Icons laid over a button do not take the pointer, so a click on the icon still reaches the
  // button.
  UIFactory::Image(skip.transform(), "Icon", "Money_diamond", vec2(-52.f, 0.f), vec2(24.f), vec4(1.f), 4).raycastTarget = false;
  menu_ui::Caption(skip.transform(), "Skip", "SKIP", vec2(46.f, 1.f), 16.f, true).SetDepth(4);
  lab_DiamondConsume = Ref<Label>(skip.transform().Find("Label")->gameObject().GetComponent<Label>());
  skip.onClick.Register(this, &UITreasureBox::OnClickUseDiamond);
  btnUseDiamond = Ref<Button>(&skip);
  Button& video = menu_ui::CaptionButton(busy.transform(), "btnSkipTime", "Button_Gray", "", vec2(175.f, -20.f),
                                         vec2(150.f, 44.f), 17.f);
  UIFactory::Image(video.transform(), "Icon", "Icon_video", vec2(-52.f, 0.f), vec2(24.f), vec4(1.f), 4).raycastTarget = false;
  video.transform().Find("Label")->SetLocalPosition(vec3(14.f, 1.f, 0.f));
  lab_AdMovieHint = Ref<Label>(video.transform().Find("Label")->gameObject().GetComponent<Label>());
  video.onClick.Register(this, &UITreasureBox::OnClickSkipVideo);
  // Starts disabled to match its gray sprite. UpdateVideoButton writes only on a change, so the
  // two have to agree from the beginning.
  video.SetInteractable(false);
  btnSkipTime = Ref<Button>(&video);
  GameObject& idle = UIFactory::Group(free.transform(), "treasureNull", vec2(0.f, 60.f));
  menu_ui::Caption(idle.transform(), "Hint", "Pick a box below to start opening it.\nBoxes wait for you in the world's streets.",
                   vec2(0.f), 17.f);
  treasureNull = Ref<GameObject>(&idle);
  for (int k = 0; k < Slots; ++k) {
    // Tiles sit 100 apart around the centre: k = 0 gives x = -200, k = 2 gives 0 and k = 4 gives
    // 200; at 88 wide they leave gaps of 12. Names count from 1, the array from 0.
    Sprite& tile = UIFactory::Sliced(free.transform(), "Slot_" + std::to_string(k + 1), "GetBonus_BoxBg",
                                     vec2(-200.f + 100.f * k, -70.f), vec2(88.f), vec4(1.f), 2);
    UIFactory::Image(tile.transform(), "Texture", "Box_green", vec2(0.f, 8.f), vec2(56.f), vec4(1.f), 3).raycastTarget = false;
    menu_ui::Caption(tile.transform(), "hintTime", "", vec2(0.f, -30.f), 14.f, true);
    menu_ui::Caption(tile.transform(), "labelEmpty", "EMPTY", vec2(0.f), 14.f, true, menu_ui::kTextDim);
    Button& slot = tile.gameObject().AddComponent<Button>();
    menu_ui::KeepColors(slot);
    slot.onClick.Register(this, &UITreasureBox::OnClickSlot);
    slotButtons[k] = Ref<Button>(&slot);
  }
  labMessage = Ref<Label>(&menu_ui::Caption(free.transform(), "labMessage", "", vec2(0.f, -128.f), 15.f, false, menu_ui::kGold));
}

// The price is read once, when the tab is built, and is not refreshed later.
void UITreasureBox::BuildPayTab(Transform& body) {
  GameObject& pay = UIFactory::Group(body, "UITreasureBoxPay", vec2(0.f, -20.f));
  payPanel = Ref<GameObject>(&pay);
  UIFactory::Image(pay.transform(), "Box", "Box_gold", vec2(-120.f, 10.f), vec2(130.f), vec4(1.f), 3).raycastTarget = false;
  menu_ui::Caption(pay.transform(), "Info", "The golden box opens at once:\ncar points, technology points\nand gold inside.",
                   vec2(90.f, 40.f), 17.f);
  Button& buy = menu_ui::CaptionButton(pay.transform(), "btnPurchaseDiamond", "Button_orange",
                                       "X " + std::to_string(TreasureBoxOpenManage::GetTreasureBoxPayPrice()), vec2(90.f, -40.f),
                                       vec2(180.f, 50.f));
  UIFactory::Image(buy.transform(), "Icon", "Money_diamond", vec2(-60.f, 0.f), vec2(26.f), vec4(1.f), 4).raycastTarget = false;
  buy.onClick.Register(this, &UITreasureBox::OnClickBuyPay);
  btnBuyPay = Ref<Button>(&buy);
}

UITreasureBox& UITreasureBox::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UITreasureBox", 30, 0.15f);
  auto& screen = go.AddComponent<UITreasureBox>();
  // The dimmer lives in its own group, outside Body, so the scale effect does not touch it and the
  // show and hide hooks can switch it directly.
  GameObject& other = UIFactory::Group(go.transform(), "otherObject");
  menu_ui::Dimmer(other.transform(), 0.55f);
  screen.otherObject = Ref<GameObject>(&other);
  UIShopEntrance::Build(go.transform(), control);
  GameObject& body = UIFactory::Group(go.transform(), "Body", vec2(0.f, -14.f));
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(580.f, 360.f));
  Button& free = menu_ui::CaptionButton(body.transform(), "btnFree", "Tab_Blue", "MY BOXES", vec2(-90.f, 150.f), vec2(170.f, 40.f), 19.f);
  Button& pay = menu_ui::CaptionButton(body.transform(), "btnPay", "Tab_Gray", "GOLDEN BOX", vec2(90.f, 150.f), vec2(170.f, 40.f), 19.f);
  free.onClick.Register(&screen, &UITreasureBox::OnClickFree);
  pay.onClick.Register(&screen, &UITreasureBox::OnClickPay);
  screen.btnFree = Ref<Button>(&free);
  screen.btnPay = Ref<Button>(&pay);
  Button& exit = menu_ui::RoundButton(body.transform(), "btnExit", "Button_close", vec2(275.f, 165.f), 42.f);
  exit.onClick.Register(&screen, &UITreasureBox::OnClickExit);
  screen.btnExit = Ref<Button>(&exit);
  screen.BuildFreeTab(body.transform());
  screen.BuildPayTab(body.transform());
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  // The effect is added to Body first and then handed to the control on the root, which ScreenRoot
  // must have provided: the pointer is used without a check.
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiTreasureBox = UIControl::Screen(&go);
  go.SetActive(false);
  return screen;
}
