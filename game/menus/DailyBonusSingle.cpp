/*
 * Shows one day of the repeating bonus cycle and lets the player claim it when it is today's.
 * Build makes the tile but leaves its amount, mark and background to Refresh, which must be called
 * afterwards. The cells hold no claim state: TodayIndex and Refresh derive it from the platform's
 * bonus counts, so after a claim OnClick refreshes the neighbours too. Update animates today's
 * cell.
 */
#include "menus/DailyBonusSingle.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "platform/Platform.h"
#include "progress/DailyBonusManage.h"

using namespace engine;

// The count is zero-based and the days start at 1, wrapping after DailyBonusCount. In a cycle of
// seven, 0 gives day 1, 6 gives day 7 and 7 gives day 1 again. A negative count gives 0, which
// matches no cell, so clicks and the pulse stop.
int DailyBonusSingle::TodayIndex() {
  const int n = Platform::GetBonusCount();
  return n < 0 ? 0 : n % DailyBonusManage::DailyBonusCount + 1;
}

void DailyBonusSingle::Refresh() {
  const DailyBonusStruct& bonus = DailyBonusManage::GetDailyBonusData(DailyBonusIndex);
  const int amount = bonus.giftType == GiftType::CarPoint ? bonus.carPointNum : bonus.moneyNum;
  if (Label* l = labNumer.get()) l->SetText("X " + std::to_string(amount));
  // A count of 0 or more is reduced to its place in the cycle, and the days before it are marked.
  // With seven days and a count of 9, the remainder is 2: days 1 and 2 are marked and day 3 is
  // today. At 7 the marks are all cleared for a new round.
  const int n = Platform::GetBonusCount();
  const bool claimed = n == -1 ? (Platform::GetBonusAlreadyGot() % DailyBonusManage::DailyBonusCount) >= DailyBonusIndex - 1
                               : DailyBonusIndex - 1 < n % DailyBonusManage::DailyBonusCount;
  if (GameObject* mark = getState.get()) mark->SetActive(claimed);
  const bool today = TodayIndex() == DailyBonusIndex;
  if (auto* s = GetComponent<Sprite>()) s->SetSpriteName(today ? "DailyBonus_Selected" : "OpenBox_Bg");
  // Update stops touching the scale once the cell is no longer today's, so the size the pulse last
  // left must be put back here.
  if (!today) transform().SetLocalScale(vec3(1.f));
}

void DailyBonusSingle::OnClick(Button&) {
  if (TodayIndex() != DailyBonusIndex) return;
  // A result of 0 means that nothing was claimed, so the cells stay as they are.
  if (DailyBonusManage::ClaimTodayBonus() == 0) return;
  Refresh();
  // A claim can move today to another cell, and each cell works out its look only in Refresh.
  // Siblings without this component are passed over.
  for (Transform* sibling : transform().parent()->children()) {
    if (auto* cell = sibling->gameObject().GetComponent<DailyBonusSingle>()) cell->Refresh();
  }
}

void DailyBonusSingle::Update() {
  if (TodayIndex() != DailyBonusIndex) return;
  pulse_ += Time::deltaTime();
  // The scale swings between 0.94 and 1.06, about once every 1.26 seconds (2 pi / 5). It depends
  // on elapsed time, not on the number of frames.
  transform().SetLocalScale(vec3(1.f + 0.06f * std::sin(pulse_ * 5.f)));
}

DailyBonusSingle& DailyBonusSingle::Build(Transform& parent, int index, const vec2& position) {
  Sprite& tile = UIFactory::Sliced(parent, "DailyBonusSingle_" + std::to_string(index), "OpenBox_Bg", position,
                                   vec2(78.f, 100.f), vec4(1.f), 2);
  auto& cell = tile.gameObject().AddComponent<DailyBonusSingle>();
  cell.DailyBonusIndex = index;
  Button& button = tile.gameObject().AddComponent<Button>();
  menu_ui::KeepColors(button);
  button.onClick.Register(&cell, &DailyBonusSingle::OnClick);
  cell.btnDaily = Ref<Button>(&button);
  menu_ui::Caption(tile.transform(), "Day", "DAY " + std::to_string(index), vec2(0.f, 34.f), 16.f, true);
  const DailyBonusStruct& bonus = DailyBonusManage::GetDailyBonusData(index);
  const char* icon = bonus.giftType == GiftType::CarPoint ? "CarPoint"
                     : bonus.moneyType == MoneyType::Diamond ? "Money_diamond" : "Money_dollar";
  UIFactory::Image(tile.transform(), "Icon", icon, vec2(0.f, 4.f), vec2(34.f), vec4(1.f), 3).raycastTarget = false;
  cell.labNumer = Ref<Label>(&menu_ui::Caption(tile.transform(), "labNumer", "", vec2(0.f, -30.f), 15.f, true));
  Sprite& mark = UIFactory::Image(tile.transform(), "getState", "Mark_check", vec2(24.f, -36.f), vec2(30.f), vec4(1.f), 5);
  mark.raycastTarget = false;
  cell.getState = Ref<GameObject>(&mark.gameObject());
  return cell;
}
