/*
 * Shows one achievement and lets the player collect its reward. Build creates the widgets and
 * wires the button, Fill copies the achievement with its state and progress into the row, and
 * setAchevementSingleInfo draws everything from those copies. A click pays out through the
 * registry, changes the local state and redraws, so the row needs no second Fill. Build has to
 * come first, then Fill; until then the texts are empty.
 */
#include "menus/AchievementSingle.h"

#include <cstdio>
#include <string>

#include "achievements/AchievementManage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/PublicTools.h"
#include "menus/MenuWidgets.h"

using namespace engine;

namespace {
// Both this table and the next are indexed by the state's number, 1 to 3, less one. The button
// borrows the floor's picture except in the third state.
const char* kFloors[3] = {"Achiev_BgDark", "Achiev_BgWhite", "Achiev_BgBlue"};
const char* kRewardButtons[3] = {"Achiev_BgDark", "Achiev_BgWhite", "Achiev_Button"};
const char* kTechnology[3] = {"Achiev_Power", "Achiev_Control", "Achiev_Brake"};

std::string RewardIcon(const AchievementStruct& a) {
  switch (a.giftType) {
    case GiftType::Money: return a.moneyType == MoneyType::Diamond ? "Money_diamond" : "Money_dollar";
    // The name has a fixed 0 before the number, so the clamp to 1..8 also keeps it to one digit:
    // type 3 gives Achiev_car03 and type 12 gives Achiev_car08.
    case GiftType::CarPoint: return "Achiev_car0" + std::to_string(Mathf::Clamp(a.carType, 1, 8));
    case GiftType::TechnologyPoint: return kTechnology[Mathf::Clamp(static_cast<int>(a.technologyPointType), 1, 3) - 1];
  }
  return "NULL";
}
}  // namespace

void AchievementSingle::Fill(const AchievementStruct& data) {
  dataAchievement = data;
  achevementState = AchievementManage::GetAchievementState(data.achievementID);
  completeStatus = AchievementManage::GetAchievementStatus(data.achievementID);
  setAchevementSingleInfo();
}

float AchievementSingle::ratio() const {
  // A target of zero or less gives 0 instead of a division. The result is not capped: progress at
  // twice the target gives 2.
  return dataAchievement.targetValue > 0.f ? completeStatus / dataAchievement.targetValue : 0.f;
}

void AchievementSingle::setAchevementSingleInfo() {
  // The clamp keeps an unexpected state value inside the three-entry tables.
  const int s = Mathf::Clamp(static_cast<int>(achevementState), 1, 3) - 1;
  if (Sprite* f = spr_infoFloor.get()) f->SetSpriteName(kFloors[s]);
  if (Button* b = btnReward.get()) {
    // The button and the Sprite on the same object both get the name, so the two agree.
    b->SetNormalSprite(kRewardButtons[s]);
    if (auto* sprite = b->GetComponent<Sprite>()) sprite->SetSpriteName(kRewardButtons[s]);
    b->SetInteractable(achevementState == AchievementState::Unreceived);
  }
  const AchievementStruct& a = dataAchievement;
  const bool inProgress = achevementState == AchievementState::HangInTheAir;
  if (Label* l = lab_achevementInfo.get()) l->SetText(a.describeInfo);
  std::string status;
  if (a.achievementType == AchievementType::Detect) {
    status = inProgress ? "0/1" : "1/1";
  } else {
    // A finished achievement shows its target in both places, so progress of 12 towards 10 reads
    // 10/10 and not 12/10.
    status = PublicTools::FloatToString(inProgress ? static_cast<float>(completeStatus) : a.targetValue) + "/" +
             PublicTools::FloatToString(a.targetValue);
  }
  if (Label* l = lab_status.get()) l->SetText(status);
  // The gift type picks which field holds the amount; money is the fallback for the remaining
  // types.
  const int amount = a.giftType == GiftType::TechnologyPoint ? a.technologyPoints
                     : a.giftType == GiftType::CarPoint      ? a.carTypePoints
                                                             : a.moneyNum;
  if (Label* l = lab_RrewardInfo.get()) l->SetText("X " + PublicTools::FloatToString(static_cast<float>(amount)));
  if (Label* l = lab_button.get()) {
    l->SetText(achevementState == AchievementState::Received ? "DONE" : inProgress ? "GO ON" : "COLLECT");
  }
  // White is written back as well, so a row filled again after a collected achievement loses its
  // grey.
  const vec4 text = achevementState == AchievementState::Received ? receivedColor : vec4(1.f);
  for (Label* l : {lab_achevementInfo.get(), lab_status.get(), lab_RrewardInfo.get()}) {
    if (l) l->SetColor(text);
  }
  if (Sprite* icon = spr_rewardSign.get()) {
    icon->SetSpriteName(RewardIcon(a));
    icon->SetSize(vec2(30.f));
  }
}

void AchievementSingle::OnClickReward(Button&) {
  // The state turns to Received within the same click, so a second click stops here and the reward
  // is asked for once.
  if (achevementState != AchievementState::Unreceived) return;
  AchievementManage::GetAchievementReward(dataAchievement.achievementID);
  achevementState = AchievementState::Received;
  setAchevementSingleInfo();
}

AchievementSingle& AchievementSingle::Build(Transform& parent, int number) {
  // The prefix takes 18 characters and an int at most 11, so the name fits with its terminator.
  // Number 7 gives AchievementSingle_007.
  char name[32];
  std::snprintf(name, sizeof name, "AchievementSingle_%03d", number);
  Sprite& floor = UIFactory::Sliced(parent, name, "Achiev_BgWhite", vec2(0.f), vec2(600.f, 62.f), vec4(1.f), 2);
  auto& row = floor.gameObject().AddComponent<AchievementSingle>();
  row.spr_infoFloor = Ref<Sprite>(&floor);
  Label& info = menu_ui::Caption(floor.transform(), "lab_achevementInfo", "", vec2(-285.f, 10.f), 16.f);
  // The pivot on the left edge fixes where the text starts, so a longer description grows to the
  // right only.
  info.SetPivot(vec2(0.f, 0.5f));
  info.SetAlignment(TextAlignment::Left);
  Label& status = menu_ui::Caption(floor.transform(), "lab_status", "", vec2(-285.f, -15.f), 15.f, true, menu_ui::kGold);
  status.SetPivot(vec2(0.f, 0.5f));
  status.SetAlignment(TextAlignment::Left);
  Sprite& icon = UIFactory::Image(floor.transform(), "spr_rewardSign", "Money_dollar", vec2(90.f, 0.f), vec2(30.f), vec4(1.f), 3);
  // The icon takes no pointer hits, as it is only a picture.
  icon.raycastTarget = false;
  Label& reward = menu_ui::Caption(floor.transform(), "lab_RrewardInfo", "", vec2(112.f, 0.f), 17.f, true);
  reward.SetPivot(vec2(0.f, 0.5f));
  reward.SetAlignment(TextAlignment::Left);
  Button& collect = menu_ui::CaptionButton(floor.transform(), "btnReward", "Achiev_Button", "COLLECT", vec2(232.f, 0.f), vec2(120.f, 44.f), 18.f);
  collect.onClick.Register(&row, &AchievementSingle::OnClickReward);
  row.btnReward = Ref<Button>(&collect);
  // Depends on CaptionButton naming its caption child Label; the result is used directly, so a
  // rename there must be matched here.
  row.lab_button = Ref<Label>(collect.transform().Find("Label")->gameObject().GetComponent<Label>());
  row.lab_achevementInfo = Ref<Label>(&info);
  row.lab_status = Ref<Label>(&status);
  row.lab_RrewardInfo = Ref<Label>(&reward);
  row.spr_rewardSign = Ref<Sprite>(&icon);
  return row;
}
