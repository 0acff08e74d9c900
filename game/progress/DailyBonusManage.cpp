/*
 * Fills the table of seven rewards at startup and pays one of them on request. ClaimTodayBonus
 * picks the day from the claim counter, pays through GetDailyBonusReward and then advances the
 * counter. Init must have run before a payout, because the table holds default entries until then.
 */
#include "progress/DailyBonusManage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "platform/Platform.h"
#include "progress/GiftPayout.h"

namespace {
GameStartupRegistration registration(GameStartupStep::DailyBonusManage, &DailyBonusManage::Init,
                                     &DailyBonusManage::Reset);
constexpr int kPorsche = 8;  // day 7 pays car points of the last car
}  // namespace

void DailyBonusManage::Init() {
  for (int i = 0; i < DailyBonusCount; ++i) {
    DailyBonusStruct bonus;
    bonus.DailyBonusID = i + 1;
    // Day 7 pays 5 car points, day 2 pays 150 diamonds, and the other days pay gold.
    if (i == DailyBonusCount - 1) {
      bonus.giftType = GiftType::CarPoint;
      bonus.carPointType = kPorsche;
      bonus.carPointNum = DailyBonusValues[i];
    } else {
      bonus.giftType = GiftType::Money;
      bonus.moneyType = i == 1 ? MoneyType::Diamond : MoneyType::Gold;
      bonus.moneyNum = DailyBonusValues[i];
    }
    Data_DailyBonus[i] = bonus;
  }
}

// Days count from 1; anything outside 1..7 is pulled to the nearest end, so 0 reads day 1 and 9
// reads day 7.
const DailyBonusStruct& DailyBonusManage::GetDailyBonusData(int dailyBonusIndex) {
  return Data_DailyBonus[std::clamp(dailyBonusIndex, 1, DailyBonusCount) - 1];
}

void DailyBonusManage::GetDailyBonusReward(int dailyBonusIndex) {
  const int day = std::clamp(dailyBonusIndex, 1, DailyBonusCount);
  const DailyBonusStruct& bonus = Data_DailyBonus[day - 1];
  const GiftPayout payout{bonus.giftType,       bonus.moneyType,          bonus.moneyNum,          bonus.carPointType,
                          bonus.carPointNum,    bonus.technologyPointType, bonus.technologyPointNum};
  if (!payout.Pay()) {
    engine::Debug::LogError("DailyBonusManage: day " + std::to_string(day) + " has no known gift type; nothing paid");
  }
  // During a claim, listeners run before SetBonusCount and inside the open transaction, so the
  // claim is not yet recorded when they are called.
  OnGetDailyBonusReward.Raise(day);
}

int DailyBonusManage::ClaimTodayBonus() {
  const int claimedBefore = Platform::GetBonusCount();
  if (claimedBefore < 0) return 0;
  // The remainder wraps the cycle: 6 earlier claims give day 7, and 7 give day 1 again.
  const int day = claimedBefore % DailyBonusCount + 1;
  // The payout and the claim record go to disk together, so a crash can neither pay
  // twice nor lose the claim.
  engine::PlayerPrefs::Transaction transaction;
  GetDailyBonusReward(day);
  Platform::SetBonusCount();
  return day;
}

void DailyBonusManage::Reset() {
  Data_DailyBonus.fill(DailyBonusStruct{});
  IsRemindRewardState = false;
  OnGetDailyBonusReward.Clear();
}
