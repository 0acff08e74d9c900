/*
 * Checks how the wait of an opening treasure box is shortened, either for diamonds or by watching
 * a reward video. The fixture puts a box into the opening slot and moves the clock until a chosen
 * time remains; the tests then skip and compare the balance, the remaining time and the button
 * texts. The price shown and the price charged come from two functions that differ on whole hours.
 * The tests also cover a video cool-down that survives a restart, a saved start time in the future
 * and prices at the limits of the range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxTimeSkip.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/MovieAdsManage.h"
#include "support/RewardsFixture.h"
#include "tutorial/TutorialManage.h"

using G = TreasureBoxGrade;
using Skip = TreasureBoxTimeSkip;

namespace {
class TreasureBoxTimeSkipTest : public vtest::RewardsTest {
 protected:
  void SetUp() override {
    // GoogleTest calls only this override, so the base set-up has to be called by hand.
    RewardsTest::SetUp();
    TimeManage::Init();
    TutorialManage::RecordTutorialOperationState();
    TreasureBoxManage::Init();
    MovieAdsManage::Init();
  }
  // Puts a box of the grade into the opening slot and lets time pass until `left`
  // seconds remain.
  void OpenWithLeft(G grade, std::int64_t left) {
    TreasureBoxManage::AddMyTreasureBox(grade, {}, 1);
    // A fatal assertion in a helper leaves the helper but not the test that called it.
    ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
    // With a Red box, whose full wait is 28800 seconds, and 14400 left, the clock moves on by
    // 14400.
    Advance(TreasureBoxManage::GetOpeningDuration(grade) - left);
    ASSERT_EQ(Skip::GetRemainTime(), left);
  }
};

struct PriceCase {
  std::int64_t remain;
  int shown;
  int charged;
};

// Both prices count 12 diamonds an hour. The shown price rounds the time up to whole hours, while
// the charge takes the whole hours passed plus one. At 4 h that gives 48 and 60; one second more
// gives 60 for both, one second less gives 48 for both.
TEST(TreasureBoxSkipPrice, TheShownPriceIsOneHourLowerExactlyOnWholeHours) {
  const PriceCase cases[] = {
      {7 * 3600 + 59 * 60 + 59, 96, 96}, {4 * 3600, 48, 60}, {4 * 3600 + 1, 60, 60}, {4 * 3600 - 1, 48, 48},
      {3600, 12, 24},                    {1, 12, 12},        {1799, 12, 12},
  };
  for (const PriceCase& c : cases) {
    EXPECT_EQ(Skip::GetShownSkipPrice(c.remain), c.shown) << c.remain;
    EXPECT_EQ(Skip::GetSkipCost(c.remain), c.charged) << c.remain;
  }
  EXPECT_EQ(Skip::GetShownSkipPriceText(4 * 3600), "X 48");
}

TEST_F(TreasureBoxTimeSkipTest, SkippingARedBoxWithAlmostEightHoursLeftCosts96AndMakesItReady) {
  OpenWithLeft(G::Red, 7 * 3600 + 59 * 60 + 59);
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 100);
  EXPECT_EQ(Skip::SkipWithDiamonds(), Skip::SkipResult::Skipped);
  // 7 h 59 min 59 s counts as eight hours: 8 x 12 = 96, so 4 of the 100 diamonds remain.
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 4);
  EXPECT_LE(Skip::GetRemainTime(), 0);
  EXPECT_TRUE(TreasureBoxManage::IsCurrentTreasureBoxState);
}

TEST_F(TreasureBoxTimeSkipTest, WithExactlyFourHoursLeftTheClickChargesSixtyWhileTheButtonShowsFortyEight) {
  OpenWithLeft(G::Red, 4 * 3600);
  EXPECT_EQ(Skip::GetShownSkipPrice(Skip::GetRemainTime()), 48);
  // Exactly the charged (4 + 1) x 12 = 60, so a final balance of 0 proves which of the two prices
  // was taken.
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 60);
  EXPECT_EQ(Skip::SkipWithDiamonds(), Skip::SkipResult::Skipped);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  EXPECT_LE(Skip::GetRemainTime(), 0);
}

TEST_F(TreasureBoxTimeSkipTest, WithTooFewDiamondsNothingIsChargedAndTheBoxKeepsItsTime) {
  OpenWithLeft(G::Yellow, 2 * 3600 + 5);
  // The skip costs (2 + 1) x 12 = 36, one more than the player has.
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 35);
  EXPECT_EQ(Skip::SkipWithDiamonds(), Skip::SkipResult::NotEnoughDiamonds);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 35);
  EXPECT_EQ(Skip::GetRemainTime(), 2 * 3600 + 5);
  // Opening the box empties the slot. The 35 diamonds are still too few, so NoBox also shows that
  // the slot is checked before the balance.
  TreasureBoxManage::OpenCurrentTreasureBox();
  EXPECT_EQ(Skip::SkipWithDiamonds(), Skip::SkipResult::NoBox);
}

TEST_F(TreasureBoxTimeSkipTest, AVideoTakesFourHoursOffAndTheNextIsOfferedOnlyFiveMinutesLater) {
  OpenWithLeft(G::Green, 1700);
  EXPECT_EQ(MovieAdsManage::GetRemindTime(), 0);  // no video watched yet
  EXPECT_FALSE(Skip::IsVideoSkipOffered());        // ... but none is ready
  native_->rewardVideoReady = true;
  EXPECT_TRUE(Skip::IsVideoSkipOffered());
  EXPECT_EQ(Skip::GetVideoButtonText(), "SKIP 4H");

  // Takes 14400 seconds off the 1700 left and starts the cool-down of 300 seconds, which the
  // button then counts down.
  Skip::OnRewardVideoFinished();
  EXPECT_LE(Skip::GetRemainTime(), 0);  // a Green box is ready at once
  EXPECT_FALSE(Skip::IsVideoSkipOffered());
  EXPECT_EQ(Skip::GetVideoButtonText(), "05 : 00");
  Advance(299);
  // 300 - 299 = 1 second of the cool-down is left.
  EXPECT_EQ(Skip::GetVideoButtonText(), "00 : 01");
  EXPECT_FALSE(Skip::IsVideoSkipOffered());

  // The cool-down is saved: a restart one second later offers the video again.
  Advance(1);
  RestartRewards();
  MovieAdsManage::Init();
  EXPECT_EQ(MovieAdsManage::GetRemindTime(), 0);
  EXPECT_TRUE(Skip::IsVideoSkipOffered());
  EXPECT_EQ(Skip::GetVideoButtonText(), "SKIP 4H");
}

TEST_F(TreasureBoxTimeSkipTest, AVideoOnARedBoxLeavesFourHours) {
  // This is the full Red wait, so the clock does not move before the video: 28800 - 14400 = 14400.
  OpenWithLeft(G::Red, 28800);
  Skip::OnRewardVideoFinished();
  EXPECT_EQ(Skip::GetRemainTime(), 14400);
}

}  // namespace

// A box whose saved start lies far in the future would have a wait beyond any grade's and
// a skip price past the int range (charged as a negative number of diamonds): the start
// counts as now, so the skip costs what the grade's full wait costs.
TEST_F(TreasureBoxTimeSkipTest, AFarFutureBoxStartCountsAsNowAndTheSkipCostsTheGradesPrice) {
  TreasureBoxManage::AddMyTreasureBox(G::Red, {}, 1);
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
  // Overwrites the start that was saved when the box moved to the slot; the second Init below then
  // loads this value.
  engine::PlayerPrefs::SetString("OPENINGBOXSTARTTIME", "9000000000000000");
  // The capture has to exist before Init runs, or the warning would be missed.
  engine::Debug::Capture log;
  TreasureBoxManage::Init();
  EXPECT_TRUE(log.Contains("OPENINGBOXSTARTTIME 9000000000000000 is in the future", engine::LogLevel::Warning));
  EXPECT_EQ(Skip::GetRemainTime(), TreasureBoxManage::GetOpeningDuration(G::Red));
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 120);
  EXPECT_EQ(Skip::SkipWithDiamonds(), Skip::SkipResult::Skipped);
  // A full wait of eight hours is charged as (8 + 1) x 12 = 108.
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 120 - 108);
}

TEST(TreasureBoxSkipPrice, PricesAreNeverNegativeNorPastTheIntRange) {
  for (std::int64_t remain : {std::int64_t{-7200}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1} << 62}) {
    EXPECT_GE(Skip::GetShownSkipPrice(remain), 0) << remain;
    EXPECT_GE(Skip::GetSkipCost(remain), 0) << remain;
  }
  // Dividing before multiplying gives the largest whole multiple of the hourly price that fits an
  // int. At 12 an hour that is 178956970 x 12 = 2147483640.
  EXPECT_EQ(Skip::GetSkipCost(std::int64_t{1} << 62), INT_MAX / Skip::timePriceOfHour * Skip::timePriceOfHour);
}
