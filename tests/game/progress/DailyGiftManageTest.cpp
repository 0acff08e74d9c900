/*
 * Exercises the daily gift wheel: how ten gifts are picked from the table, drawn with weights,
 * saved and renewed on a new day. Two numberings run through the tests: a slot (0 to 9) says which
 * pool a gift came from, and a wheel position is where it is shown; ToDay_DailyGiftIndexs maps
 * position to slot. The fixture fills a table whose payouts identify their rows, then initialises
 * time before gifts. RestartOn replays that start at a chosen time on the same save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"
#include "progress/DailyGiftManage.h"
#include "support/RewardsFixture.h"

using engine::PlayerPrefs;
using Gift = DailyGiftManage;

namespace {
class DailyGiftManageTest : public vtest::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    // The table must be full before Gift::Init, since most tests draw right after SetUp without
    // producing gifts themselves.
    FillTable();
    TimeManage::Init();  // the first start ever
    Gift::Init();
  }
  // 23 gold gifts; row r pays 1000 + r gold, so a payout names its row.
  static void FillTable() {
    auto& rows = VantorData::Table_DailyGift::Data_DailyGift;
    rows.clear();
    // The 23 rows cover the three pools: rows 0 to 6 for slots 0 to 5, rows 7 to 15 for slots 6 to
    // 8, and rows 16 to 22 for slot 9.
    for (int r = 0; r < 23; ++r) {
      VantorData::DailyGiftStruct gift;
      gift.DailyGiftID = r + 1;
      gift.moneyNum = 1000 + r;
      rows.push_back(gift);
    }
  }
  void RestartOn(std::int64_t seconds) {
    // The clock is set first so that everything started afterwards already sees the new time and
    // can tell whether the day has changed.
    SetNow(seconds);
    RestartRewards();
    FillTable();
    Gift::Init();
  }
  static std::vector<int> Rows() { return {Gift::ToDay_DailyGiftOfListIndex.begin(), Gift::ToDay_DailyGiftOfListIndex.end()}; }
};

TEST_F(DailyGiftManageTest, TheDaysTenGiftsComeFromTheirPoolsWithThreeDifferentMiddleGifts) {
  // The picks are random, so the ranges are checked over many days. Repeats among the first six
  // slots are allowed; the set below demands three different rows in the middle slots alone.
  for (int day = 0; day < 200; ++day) {
    Gift::ProduceNewDailyGift();
    const std::vector<int> rows = Rows();
    for (int s = 0; s < 6; ++s) ASSERT_TRUE(rows[s] >= 0 && rows[s] <= 6);
    for (int s = 6; s < 9; ++s) ASSERT_TRUE(rows[s] >= 7 && rows[s] <= 15);
    ASSERT_TRUE(rows[9] >= 16 && rows[9] <= 22);
    ASSERT_EQ(std::set<int>(rows.begin() + 6, rows.begin() + 9).size(), 3u);
    std::vector<int> order(Gift::ToDay_DailyGiftIndexs.begin(), Gift::ToDay_DailyGiftIndexs.end());
    std::sort(order.begin(), order.end());
    // Once sorted, the order must be exactly 0 to 9: each slot sits at one wheel position, with
    // none missing or doubled.
    ASSERT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int s = 0; s < 10; ++s) ASSERT_EQ(Gift::ToDay_DailyGifts[s].moneyNum, 1000 + rows[s]);
  }
}

TEST_F(DailyGiftManageTest, EachDrawPaysTheGiftAtItsWheelPositionAndIsSavedAtOnce) {
  Gift::EnableDailyGiftState();
  // The result is a wheel position, not a slot, and the MyToDay_ accessors take it as such; -1
  // would mean that nothing was drawn.
  const int p = Gift::GetTheTimeDailyGift();
  ASSERT_GE(p, 0);
  EXPECT_TRUE(Gift::MyToDay_DailyGiftGetState(p));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), Gift::MyToDay_DailyGifts(p).moneyNum);
  EXPECT_EQ(Gift::currentOpenGiftCount, 1);
  EXPECT_TRUE(Gift::GetDailyGiftEnableState());  // the screen disables it after the wheel stops

  // A restart the same day keeps the gifts, the drawn mark, the count and the enabled draw.
  const std::vector<int> rows = Rows();
  const auto order = Gift::ToDay_DailyGiftIndexs;
  RestartOn(kMorning + 3600);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Gift::ToDay_DailyGiftIndexs, order);
  EXPECT_TRUE(Gift::MyToDay_DailyGiftGetState(p));
  EXPECT_EQ(Gift::currentOpenGiftCount, 1);
  EXPECT_TRUE(Gift::GetDailyGiftEnableState());
  Gift::DisableDailyGiftState();
  RestartOn(kMorning + 7200);
  EXPECT_FALSE(Gift::GetDailyGiftEnableState());
}

TEST_F(DailyGiftManageTest, ANewGameDayDrawsTenNewGiftsEvenIfYesterdaysWereNotAllOpened) {
  for (int i = 0; i < 3; ++i) Gift::GetTheTimeDailyGift();
  Gift::EnableDailyGiftState();
  // Morning is 10:00, so 14 hours later is 24:00 and the game day has changed.
  RestartOn(kMorning + 14 * 3600);  // just past midnight
  EXPECT_EQ(Gift::currentOpenGiftCount, 0);
  EXPECT_FALSE(Gift::GetDailyGiftEnableState());
  for (int p = 0; p < 10; ++p) EXPECT_FALSE(Gift::MyToDay_DailyGiftGetState(p));
  // The default of -1 tells a stored 0 from a missing key, so the reset count must really have
  // been written.
  EXPECT_EQ(PlayerPrefs::GetInt("CURRENTOPENGIFTCOUNT", -1), 0);
}

TEST_F(DailyGiftManageTest, TheWaitBeforeEachGiftGrowsFromOneMinuteToThreeAndAllTenEndTheDay) {
  // Indexed by the number of gifts already opened, in seconds: the first waits 60, the third 150,
  // and from the fourth on 180.
  const int waits[] = {60, 90, 150, 180, 180, 180, 180, 180, 180, 180};
  std::set<int> positions;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Gift::GetCurrentWaitOpenGiftTime(), waits[i]);
    EXPECT_FALSE(Gift::IsOpenAllDailyGift());
    positions.insert(Gift::GetTheTimeDailyGift());
  }
  EXPECT_EQ(positions.size(), 10u);  // every gift once
  EXPECT_TRUE(Gift::IsOpenAllDailyGift());
  EXPECT_EQ(Gift::GetCurrentWaitOpenGiftTime(), 180);
  EXPECT_EQ(Gift::GetTheTimeDailyGift(), -1);
  EXPECT_EQ(Gift::currentOpenGiftCount, 10);
}

// The first draw of the day, 100 000 times with a fixed seed (the store runs in memory
// here so the run stays short); the tolerance is about four standard deviations (0.4 %
// for the 10 % and 13 % slots, 0.13 % for the 1 % slot).
TEST_F(DailyGiftManageTest, WithAllTenOpenTheDrawWeightsAreTenThirteenAndOneInAHundred) {
  engine::SaveDatabase::Close();
  PlayerPrefs::Reload();
  engine::Random::InitState(99);
  constexpr int kDraws = 100000;
  std::array<int, 10> perSlot{};
  for (int i = 0; i < kDraws; ++i) {
    // Clearing the marks and the count makes each pass a first draw; otherwise the pool would
    // shrink and the shares would drift.
    Gift::ToDay_DailyGiftGetState.fill(0);
    Gift::currentOpenGiftCount = 0;
    const int p = Gift::GetTheTimeDailyGift();
    ASSERT_GE(p, 0);
    // Weights belong to slots, so the drawn position is turned back into its slot before counting.
    ++perSlot[Gift::ToDay_DailyGiftIndexs[p]];
  }
  // The weights add up to 100: six slots of 10, three of 13 and one of 1.
  for (int s = 0; s < 6; ++s) EXPECT_NEAR(perSlot[s] / double(kDraws), 0.10, 0.004) << s;
  for (int s = 6; s < 9; ++s) EXPECT_NEAR(perSlot[s] / double(kDraws), 0.13, 0.0045) << s;
  EXPECT_NEAR(perSlot[9] / double(kDraws), 0.01, 0.0013);
}

TEST_F(DailyGiftManageTest, DrawnGiftsLeaveThePoolOfLaterDraws) {
  engine::SaveDatabase::Close();
  PlayerPrefs::Reload();
  // With every slot but the large gift drawn, the large gift is the only draw left.
  for (int i = 0; i < 200; ++i) {
    Gift::ToDay_DailyGiftGetState.fill(1);
    // The drawn marks are indexed by slot, so this leaves the large gift open wherever it stands
    // on the wheel.
    Gift::ToDay_DailyGiftGetState[9] = 0;
    Gift::currentOpenGiftCount = 9;
    ASSERT_EQ(Gift::ToDay_DailyGiftIndexs[Gift::GetTheTimeDailyGift()], 9);
  }
}

TEST_F(DailyGiftManageTest, ForeignSavedRowsAreRedrawnInTheirPoolAndABrokenOrderIsReset) {
  // This draw saves today's state; the keys overwritten below then damage single values of it.
  Gift::GetTheTimeDailyGift();
  PlayerPrefs::SetInt("TODAY_DAILYGIFTOFLISTINDEX7", 40);
  // Two positions holding slot 3 cannot be a permutation, so the whole order falls back to 0 to 9.
  PlayerPrefs::SetInt("TODAY_DAILYGIFTINDEXS0", 3);
  PlayerPrefs::SetInt("TODAY_DAILYGIFTINDEXS1", 3);
  PlayerPrefs::SetInt("CURRENTOPENGIFTCOUNT", 77);
  engine::Debug::Capture capture;
  RestartOn(kMorning + 60);
  EXPECT_TRUE(capture.Contains("slot 7", engine::LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("wheel order", engine::LogLevel::Warning));
  EXPECT_TRUE(Gift::ToDay_DailyGiftOfListIndex[7] >= 7 && Gift::ToDay_DailyGiftOfListIndex[7] <= 15);
  for (int p = 0; p < 10; ++p) EXPECT_EQ(Gift::ToDay_DailyGiftIndexs[p], p);
  // The stored 77 is cut to 10, the number of gifts in a day.
  EXPECT_EQ(Gift::currentOpenGiftCount, 10);
}

TEST_F(DailyGiftManageTest, AShortGiftTableIsLoggedAndDrawsNothing) {
  // With 20 rows the last pool, which runs to row 22, is incomplete.
  VantorData::Table_DailyGift::Data_DailyGift.resize(20);
  engine::Debug::Capture capture;
  Gift::ProduceNewDailyGift();
  EXPECT_TRUE(capture.Contains("20 rows", engine::LogLevel::Error));
  EXPECT_EQ(Gift::GetTheTimeDailyGift(), -1);
}

}  // namespace
