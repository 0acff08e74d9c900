/*
 * Checks how the boxes of the map points are drawn for a day, saved and read back. The point
 * tables have to be loaded before Init, which draws anew on a later day and otherwise reads the
 * saved values. Grades and states are static vectors with one entry per point, and marking a box
 * acts on the scene set in GlobalData. A restart is played through by moving the clock, reopening
 * the save and running Init again.
 */
#include <gtest/gtest.h>

#include "boxes/TreasureBoxBrithManage.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GlobalData.h"
#include "support/RewardsFixture.h"

using engine::PlayerPrefs;
using G = TreasureBoxGrade;
using Brith = TreasureBoxBrithManage;

namespace {
class TreasureBoxBrithManageTest : public vtest::RewardsTest {
 protected:
  // City: a Red, a Yellow and a Green point; Seaport: one Yellow point; Mountain: none.
  static void LoadPoints() {
    // The first line gives the number of points, and each row holds grade, x, y, z and group:
    // 3,10,0,5,1 is a Red point at (10, 0, 5) in group 1.
    TreasureBoxPointsData::LoadData("3\n3,10,0,5,1\n2,20,0,5,2\n1,30,0,5,7\n", "1\n2,1,2,3,4\n", std::nullopt);
  }
  void StartUp() {
    LoadPoints();
    TimeManage::Init();
    Brith::Init();
  }
  void RestartOn(std::int64_t seconds) {
    SetNow(seconds);
    RestartRewards();
    LoadPoints();
    Brith::Init();
  }
};

TEST_F(TreasureBoxBrithManageTest, TheFirstStartDrawsABoxForEveryPointAndWritesEveryKey) {
  StartUp();
  ASSERT_EQ(Brith::city_TreasureBoxsGrade.size(), 3u);
  EXPECT_EQ(Brith::seaport_TreasureBoxsGrade.size(), 1u);
  EXPECT_TRUE(Brith::mountain_TreasureBoxsGrade.empty());
  // The draw is random, so only the grade that cannot come up is ruled out: a Red point never
  // gives Green and a Yellow one never gives Red.
  EXPECT_NE(Brith::city_TreasureBoxsGrade[0], G::Green);
  EXPECT_NE(Brith::city_TreasureBoxsGrade[1], G::Red);
  EXPECT_EQ(Brith::city_TreasureBoxsGrade[2], G::Green);
  for (int n = 1; n <= 3; ++n) {
    // Keys count from 1 and vectors from 0, so key 1 belongs to entry 0.
    EXPECT_EQ(PlayerPrefs::GetInt("CITY_TREASUREBOXSGRADE_" + std::to_string(n), -1),
              static_cast<int>(Brith::city_TreasureBoxsGrade[n - 1]));
    EXPECT_EQ(PlayerPrefs::GetInt("CITY_TREASUREBOXSSTATE_" + std::to_string(n), -1), 0);
  }
  EXPECT_TRUE(PlayerPrefs::HasKey("SEAPORT_TREASUREBOXSGRADE_1"));
  EXPECT_FALSE(PlayerPrefs::HasKey("MOUNTAIN_TREASUREBOXSGRADE_1"));
}

TEST_F(TreasureBoxBrithManageTest, ASameDayRestartKeepsTheGradesAndCollectedBoxesStayGone) {
  StartUp();
  GlobalData::SetSceneType(SceneType::City);
  // Takes the point's number counted from 1, so 2 marks entry 1 and the states become 0, 1, 0.
  Brith::SetTreasureBoxsState(2);
  const auto grades = Brith::city_TreasureBoxsGrade;
  RestartOn(kMorning + 12 * 3600);  // 22:00 the same day
  EXPECT_EQ(Brith::city_TreasureBoxsGrade, grades);
  EXPECT_EQ(Brith::city_TreasureBoxsState, (std::vector<int>{0, 1, 0}));
}

TEST_F(TreasureBoxBrithManageTest, TheFirstStartOfALaterDayRedrawsAndBringsEveryBoxBack) {
  StartUp();
  GlobalData::SetSceneType(SceneType::Seaport);
  Brith::SetTreasureBoxsState(1);
  GlobalData::SetSceneType(SceneType::City);
  Brith::SetTreasureBoxsState(1);
  Brith::SetTreasureBoxsState(3);
  RestartOn(kMorning + 14 * 3600 + 5);  // 00:00:05 the next game day
  EXPECT_EQ(Brith::city_TreasureBoxsState, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Brith::seaport_TreasureBoxsState, (std::vector<int>{0}));
  EXPECT_EQ(PlayerPrefs::GetInt("CITY_TREASUREBOXSSTATE_3", -1), 0);
}

TEST_F(TreasureBoxBrithManageTest, OverManyDaysARedPointShowsRedOnEightyPercentAndNeverGreen) {
  engine::Random::InitState(77);
  LoadPoints();
  constexpr int kDays = 5000;
  const auto& points = TreasureBoxPointsData::GetTreasureBoxPoints_CityData();
  int red = 0, yellowAtRed = 0, yellow = 0;
  for (int day = 0; day < kDays; ++day) {
    std::vector<G> g(3, G::None);
    // Starts at 1, collected, so that the zeros checked below prove that the draw resets the
    // states.
    std::vector<int> states(3, 1);
    Brith::ProduceNewDataSingle(3, points, g, states);  // one day's draw
    ASSERT_EQ(states, (std::vector<int>{0, 0, 0}));
    red += g[0] == G::Red;
    yellowAtRed += g[0] == G::Yellow;
    yellow += g[1] == G::Yellow;
    ASSERT_NE(g[1], G::Red);
    ASSERT_EQ(g[2], G::Green);
  }
  EXPECT_EQ(red + yellowAtRed, kDays);
  // The spread of this share is sqrt(0.8 * 0.2 / 5000), about 0.0057, so 0.025 allows for more
  // than four times that.
  EXPECT_NEAR(red / double(kDays), 0.8, 0.025);
  EXPECT_NEAR(yellow / double(kDays), 0.8, 0.025);
}

TEST_F(TreasureBoxBrithManageTest, APointAddedSinceTheLastStartGetsAGreenBoxAndForeignValuesAreLogged) {
  StartUp();
  // Still the same day, so Init reads the save instead of drawing. The fourth point has no saved
  // grade and gets Green although its row says Red.
  SetNow(kMorning + 3600);
  RestartRewards();
  TreasureBoxPointsData::LoadData("4\n3,10,0,5,1\n2,20,0,5,2\n1,30,0,5,7\n3,40,0,5,7\n", std::nullopt, std::nullopt);
  PlayerPrefs::SetInt("CITY_TREASUREBOXSSTATE_2", 5);
  engine::Debug::Capture capture;
  Brith::Init();
  EXPECT_EQ(Brith::city_TreasureBoxsGrade[3], G::Green);
  EXPECT_EQ(Brith::city_TreasureBoxsState[3], 0);
  // A bad state resets the point's grade as well as its state.
  EXPECT_EQ(Brith::city_TreasureBoxsGrade[1], G::Green);
  EXPECT_EQ(Brith::city_TreasureBoxsState[1], 0);
  EXPECT_TRUE(capture.Contains("CITY point 2", engine::LogLevel::Warning));
}

TEST_F(TreasureBoxBrithManageTest, MarkingAPointOutsideADrivingSceneOrOutOfRangeChangesNothing) {
  StartUp();
  GlobalData::SetSceneType(SceneType::Main);
  Brith::SetTreasureBoxsState(1);
  GlobalData::SetSceneType(SceneType::City);
  // Valid numbers here are 1 to 3; 0 and 4 lie just outside on either side.
  Brith::SetTreasureBoxsState(0);
  Brith::SetTreasureBoxsState(4);
  EXPECT_EQ(Brith::city_TreasureBoxsState, (std::vector<int>{0, 0, 0}));
}

}  // namespace
