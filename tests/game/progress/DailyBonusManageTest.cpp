/*
 * Exercises the daily bonus: what each of the seven days pays, how claims advance with server
 * time, and what a restart keeps. The fixture initialises the bonus on top of the rewards fixture
 * and registers a listener that appends each paid day to paidDays. Tests compare that list with
 * the balances, move time with Advance and simulate a restart with RestartBonus.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "progress/DailyBonusManage.h"
#include "support/RewardsFixture.h"

namespace {
class DailyBonusManageTest : public vtest::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    DailyBonusManage::Init();
    DailyBonusManage::RegisterOnGetDailyBonusRewardListener(engine::ListenerKey(this, 1), [this](int day) { paidDays.push_back(day); });
  }
  // The game restarted: the bridge loads the claim counter from the save again.
  void RestartBonus() {
    ReopenSave();
    Platform::LoadBonusCount();
  }
  std::vector<int> paidDays;
};

TEST_F(DailyBonusManageTest, TheSevenRewardsPayGoldExceptDayTwoInDiamondsAndDaySevenInPorschePoints) {
  // Indexed by day - 1. The 0 for day 2 is a placeholder, because that day is checked against 150
  // diamonds instead.
  const int gold[] = {150, 0, 500, 750, 1500, 2500};
  for (int day = 1; day <= 6; ++day) {
    const DailyBonusStruct& b = DailyBonusManage::GetDailyBonusData(day);
    EXPECT_EQ(b.giftType, GiftType::Money);
    EXPECT_EQ(b.moneyType, day == 2 ? MoneyType::Diamond : MoneyType::Gold);
    EXPECT_EQ(b.moneyNum, day == 2 ? 150 : gold[day - 1]);
  }
  DailyBonusManage::GetDailyBonusReward(2);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 150);
  DailyBonusManage::GetDailyBonusReward(7);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(8), 5);
  DailyBonusManage::GetDailyBonusReward(12);  // clamped to day 7
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(8), 10);
  // Comparing addresses shows that day 0 is clamped to the very entry of day 1, the counterpart of
  // 12 becoming 7.
  EXPECT_EQ(&DailyBonusManage::GetDailyBonusData(0), &DailyBonusManage::GetDailyBonusData(1));
  EXPECT_EQ(paidDays, (std::vector<int>{2, 7, 7}));
}

TEST_F(DailyBonusManageTest, OneClaimPerServerDayCyclesThroughSevenDaysAndGapsContinueTheCycle) {
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 1);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 150);
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 0);  // claimed today
  Advance(13 * 3600);                                   // 23:00 the same server day
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 0);
  Advance(3600);  // 00:00 of the next day
  RestartBonus();
  // Answering 2 after the restart shows that the claim counter came back from the save.
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 2);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 150);
  Advance(4 * kDay);  // four days without playing: the cycle continues where it was
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 3);
  for (int day = 4; day <= 7; ++day) {
    Advance(kDay);
    EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), day);
  }
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(8), 5);
  Advance(kDay);
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 1);  // after day 7 comes day 1
  EXPECT_EQ(paidDays, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(DailyBonusManageTest, WithoutServerTimeNothingCanBeClaimed) {
  native_->serverTime = 0;
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 0);
  EXPECT_TRUE(paidDays.empty());
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  // A refused claim must leave no counter behind, or the first real claim below would not be day
  // 1.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("BonusCount"));
  native_->serverTime = deviceSeconds_;
  EXPECT_EQ(DailyBonusManage::ClaimTodayBonus(), 1);
}

TEST_F(DailyBonusManageTest, TheWindowOpensByItselfOncePerProcess) {
  EXPECT_FALSE(DailyBonusManage::GetRemindRewardState());
  DailyBonusManage::RecordRemindRewardState();
  EXPECT_TRUE(DailyBonusManage::GetRemindRewardState());
  // RestartBonus reloads the save without calling Init, so a flag held in memory stays set.
  RestartBonus();
  EXPECT_TRUE(DailyBonusManage::GetRemindRewardState());  // not saved: lives as long as the process
}

}  // namespace
