/*
 * Feeds a scripted car sample and raised game events to the achievement checks, then reads back
 * the recorded statistics, feats and completed achievements. The fixture installs a sampler that
 * hands out its own car fields, so a test changes a field, runs frames and looks at the record.
 * Checks come into being with AchievementControl::Instance(), so whatever should already be
 * complete has to be recorded before that call. Tests that depend on a scene load one of the
 * registered scenes, which also carries the setting object that binds further checks. Expected
 * achievement numbers refer to the rows of the fixture's table.
 */
#include <gtest/gtest.h>

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementCheck.h"
#include "achievements/AchievementControl.h"
#include "achievements/AchievementHooks.h"
#include "achievements/AchievementSetting.h"
#include "achievements/InAccidentDetect.h"
#include "boxes/TreasureBoxManage.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameControl.h"
#include "frame/NameTables.h"
#include "game/achievements/AchievementFixture.h"
#include "minigames/SmallGameEvents.h"
#include "progress/DailyGiftManage.h"
#include "progress/PlayerCarManage.h"
#include "data/Table_Car.h"
#include "data/Table_UserCar.h"
#include "world/CrashEvents.h"

using Detect = AchievementDetectType;
using Record = AchievementStatisicsRecord;

namespace {
// Every car at 100 gold and one technology point a grade, bought with gold.
void StockTheCarShop() {
  // A reference, so clearing and refilling it changes the shared table itself and not a copy.
  auto& rows = VantorData::Table_Car::Data_Car;
  rows.clear();
  for (int car = 1; car <= 8; ++car) {
    for (int grade = 1; grade <= 10; ++grade) {
      VantorData::CarStruct row;
      // Ids run on without gaps across the cars: car 4 at grade 1 gets (4 - 1) * 10 + 1 = 31, and
      // car 8 at grade 10 gets 80.
      row.carTableID = (car - 1) * 10 + grade;
      row.carID = car;
      row.gradeID = grade;
      row.upgradeGoldNum = 100;
      rows.push_back(row);
    }
  }
  VantorData::Table_UserCar::LoadData();
}

// Every scene the checks care about, each with an AchievementSetting as the scenes carry.
void RegisterScenes() {
  for (const std::string* name : {&SceneLoadingManage::Main, &SceneLoadingManage::City, &SceneLoadingManage::Seaport,
                                  &SceneLoadingManage::Mountain}) {
    engine::SceneManager::RegisterScene(*name, [] { engine::GameObject::Create("AchievementSetting").AddComponent<AchievementSetting>(); });
  }
}

// Owns the car the checks see. The sampler reads car and carPresent afresh at each call, so a
// change to either takes effect on the next frame that is run.
class AchievementChecksTest : public vtest::AchievementTest {
 protected:
  void SetUp() override {
    AchievementTest::SetUp();
    RegisterScenes();
    // Flights and speeds count for nothing without ground nearby, so the tests start with it and
    // one test turns it off.
    car.nearGround = true;
    AchievementCarProbe::sampler = [this](AchievementCarSample& out) {
      // With false the sample is left unfilled and the checks have no car to measure.
      if (!carPresent) return false;
      out = car;
      return true;
    };
  }
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    RunFrames(2);  // loaded at the end of one frame, checks bound at the end of the next
  }
  // Looks a check up by its object name. Entries can be empty, since a finished check leaves, so
  // each reference is tested before its name is read.
  static bool HasCheck(const std::string& name) {
    for (auto& ref : AchievementControl::Instance()->list_AchievementChecks) {
      if (ref && ref->name() == name) return true;
    }
    return false;
  }
  // Runs the given seconds of frames with the car airborne and upright.
  void Fly(float seconds) {
    // The extra frame on the ground at the end closes the flight. Without it two calls in a row
    // would join into one long flight, and the tests that compare separate flights would fail.
    car.airborneUpright = true;
    RunSeconds(seconds);
    car.airborneUpright = false;
    RunFrames(1);
  }
  AchievementCarSample car;
  bool carPresent = true;
};

TEST_F(AchievementChecksTest, OnlyStatisticsAndFeatsStillOpenGetACheck) {
  // 300 passes both speed targets of the table, 150 and 200, so nothing is left open for this
  // statistic. Both records have to come before the first Instance() call, which decides which
  // checks to make.
  AchievementManage::RecordAchievementStatistics(AchievementStatisticsType::MaxSpeed, 300);
  AchievementManage::RecordAchievementDetect(Detect::FirstDrift);
  AchievementControl* control = AchievementControl::Instance();
  EXPECT_EQ(control, AchievementControl::Instance());
  EXPECT_EQ(control->name(), "AchievementControl");
  EXPECT_FALSE(HasCheck("MaxSpeed"));
  EXPECT_FALSE(HasCheck("Ach_FristDrift"));
  EXPECT_FALSE(HasCheck("HitTelegraphPole"));  // no achievement of that statistic
  EXPECT_TRUE(HasCheck("StayAirTime"));
  EXPECT_TRUE(HasCheck("Ach_FristStayAir"));
  EXPECT_TRUE(HasCheck("DrivingTime"));
}

TEST_F(AchievementChecksTest, TopSpeedCountsAboveOneHundredKilometresAnHour) {
  AchievementControl::Instance();
  car.speedKmh = 99.f;
  RunFrames(3);
  EXPECT_EQ(Record::GetMaxSpeed(), 0);
  // The record keeps whole kilometres an hour, so 130.7 is stored as 130.
  car.speedKmh = 130.7f;
  RunFrames(3);
  EXPECT_EQ(Record::GetMaxSpeed(), 130);
  // 180 would beat the record of 130, so an unchanged record shows that no sample means no
  // measurement.
  carPresent = false;
  car.speedKmh = 180.f;
  RunFrames(3);
  EXPECT_EQ(Record::GetMaxSpeed(), 130);
}

TEST_F(AchievementChecksTest, AirTimeCountsFlightsLongerThanThreeSecondsAndStopsWhilePaused) {
  AchievementControl::Instance();
  RunFrames(1);
  Fly(2.5f);
  EXPECT_EQ(Record::GetStayAirTime(), 0);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FristStayAir));  // the first flight is a feat
  // The record is the longest single flight in whole seconds: 3.4 gives 3. The next flight of 3.1
  // leaves it at 3, where a sum of the two would show 6.
  Fly(3.4f);
  EXPECT_EQ(Record::GetStayAirTime(), 3);
  Fly(3.1f);
  EXPECT_EQ(Record::GetStayAirTime(), 3);

  // A pause in mid-air stops the count; after the resume it goes on.
  car.airborneUpright = true;
  // Two seconds before the pause and 2.5 after it make 4.5, recorded as 4. Counting the pause
  // would give 9, and starting over at the resume would leave the old 3.
  RunSeconds(2.f);
  GameControl::OnPauseGame.Raise();
  RunSeconds(5.f);
  EXPECT_EQ(Record::GetStayAirTime(), 3);
  GameControl::OnResumeGame.Raise();
  RunSeconds(2.5f);
  EXPECT_EQ(Record::GetStayAirTime(), 4);
}

TEST_F(AchievementChecksTest, SpeedAndAirTimeFarFromAnyGroundCountForNothing) {
  // A car falling out of the world: fast, airborne, upright, with no ground under it.
  AchievementControl::Instance();
  RunFrames(1);
  // Every other condition is met on purpose: all assists off, a speed above each limit and nine
  // seconds in the air. Only the missing ground can keep the three records at zero.
  car.nearGround = false;
  car.assistsAllOff = true;
  car.speedKmh = 600.f;
  Fly(9.f);
  EXPECT_EQ(Record::GetMaxSpeed(), 0);
  EXPECT_EQ(Record::GetStayAirTime(), 0);
  EXPECT_EQ(Record::GetCloseAssist_120KMP_Time(), 0);
  EXPECT_FALSE(AchievementManage::CheckDetectCompleteState(Detect::FristStayAir));
  // Back over the ground the same flight counts.
  car.nearGround = true;
  Fly(3.4f);
  EXPECT_EQ(Record::GetStayAirTime(), 3);
}

TEST_F(AchievementChecksTest, TheNoAssistTimeCountsOnlyWithEveryAssistOffAndRestartsFromZero) {
  AchievementControl::Instance();
  // Above the 120 km/h limit, so in the first six seconds only the assists stand in the way.
  car.speedKmh = 150.f;
  car.assistsAllOff = false;
  RunSeconds(6.f);
  EXPECT_EQ(Record::GetCloseAssist_120KMP_Time(), 0);
  car.assistsAllOff = true;
  RunSeconds(4.1f);
  EXPECT_EQ(Record::GetCloseAssist_120KMP_Time(), 4);
  // A single frame below 120 km/h ends the run. Were the old 4.1 s kept, the next 4.5 s would
  // bring the record to 8 instead of leaving it at 4.
  car.speedKmh = 110.f;
  RunFrames(1);
  car.speedKmh = 125.f;
  RunSeconds(4.5f);  // a new run from zero: 4 s is not longer than the best
  EXPECT_EQ(Record::GetCloseAssist_120KMP_Time(), 4);
  // The second run is now 5.5 s long, recorded as 5, which is exactly the target of achievement
  // 17.
  RunSeconds(1.f);
  EXPECT_EQ(Record::GetCloseAssist_120KMP_Time(), 5);
  EXPECT_TRUE(Completed(17));
}

TEST_F(AchievementChecksTest, HalfASecondOfSkiddingIsTheFirstDriftAndItsCheckLeaves) {
  AchievementControl::Instance();
  car.totalSkid = 0.3f;
  RunSeconds(0.3f);
  // One frame without skid sets the count back. The two stretches of 0.3 s add up to 0.6 s but
  // give no feat, as the half second has to be unbroken.
  car.totalSkid = 0.f;
  RunFrames(1);
  car.totalSkid = 0.3f;
  RunSeconds(0.3f);
  EXPECT_FALSE(AchievementManage::CheckDetectCompleteState(Detect::FirstDrift));
  // The second stretch now lasts 0.6 s without a break.
  RunSeconds(0.3f);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstDrift));
  RunFrames(1);
  EXPECT_FALSE(HasCheck("Ach_FristDrift"));
}

TEST_F(AchievementChecksTest, EventsOfTheShopsBoxesPropsAndMiniGamesFeedTheirStatistics) {
  AchievementControl::Instance();
  // Two boxes of different grades count toward the same statistic and reach its target of 2.
  TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Red, {}, 3);
  TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Green, {}, 3);
  EXPECT_TRUE(Completed(16));
  CrashEvents::OnCrash.Raise(CrashType::StreetLight, {});
  EXPECT_EQ(Record::GetHitFireHydrantNum(), 0);
  EXPECT_EQ(Record::GetHitTelegraphPoleNum(), 0);  // no achievement watches street lights
  CrashEvents::OnCrash.Raise(CrashType::FireHydrant, {});
  EXPECT_TRUE(Completed(18));
  // Spending does not lower the statistic: it stays at the 1200 earned, past the target of 1000,
  // while only 200 of that gold remains.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 1200);
  PlayerPossessData::ReduceMoneyNum(MoneyType::Gold, 1000);
  EXPECT_EQ(Record::GetAchievementGoldNum(), 1200);
  EXPECT_TRUE(Completed(19));
  // The car shop itself: a purchase and two upgrades of car 4, 100 gold and a technology
  // point each.
  StockTheCarShop();
  // Together with the 200 left over this makes 400 gold, enough for the three payments of 100 that
  // follow.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 200);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Brake, 1);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, 1);
  ASSERT_EQ(PlayerCarManage::PurchaseCarOfMoney(4), 0);
  // The player owns one car from the start, so the first purchase makes two.
  EXPECT_EQ(Record::GetPossessCarNumber(), 2);
  EXPECT_TRUE(Completed(20));
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstUnlockCar));
  // Each system has its own upgrade count. The brake upgrade leaves achievement 21 open, because
  // that one asks for a Power upgrade.
  ASSERT_TRUE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Brake, 4));
  EXPECT_EQ(Record::GetBrakeUpgradeNum(), 1);
  EXPECT_FALSE(Completed(21));
  ASSERT_TRUE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Power, 4));
  EXPECT_TRUE(Completed(21));
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstUpgradeCar));
  AchievementHooks::OnTrialUseTrailer.Raise();
  EXPECT_EQ(Record::GetInTrialUseTrailerNum(), 1);
  EXPECT_TRUE(Completed(22));
  DailyGiftManage::OnDrawDailyGift.Raise(4);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstLuckdraw));
  AchievementHooks::OnRatingScreenClick.Raise();
  EXPECT_FALSE(AchievementManage::CheckDetectCompleteState(Detect::CompleteTeaching));  // bound at a scene start
  Load(SceneLoadingManage::Main);
  AchievementHooks::OnRatingScreenClick.Raise();
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::CompleteTeaching));
}

TEST_F(AchievementChecksTest, CompletingTheSameLevelTwiceCountsOnce) {
  AchievementControl::Instance();
  // Each finished level leaves a mark under its type and number, such as CompleteTrial2. The
  // second raise finds the mark and adds nothing, while level 2 of another type has a mark of its
  // own.
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 2);
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 2);
  EXPECT_EQ(Record::GetCompleteTrialNum(), 1);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstCompleteSmallGame));
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 1);
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Destruction, 2);
  EXPECT_EQ(Record::GetCompleteTrialNum(), 2);
  EXPECT_EQ(Record::GetCompleteDestrutionNum(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CompleteTrial2", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CompleteDestruction2", 0), 1);
  // The third different trial level, after 2 and 1, reaches the target of 3.
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 3);
  EXPECT_TRUE(Completed(14));
}

TEST_F(AchievementChecksTest, DrivingTimeCountsFromEnteringADriveUntilTheMenu) {
  Load(SceneLoadingManage::Main);
  Load(SceneLoadingManage::City);
  engine::App::RunSeconds(600.f, 0.25f);
  Load(SceneLoadingManage::Main);
  EXPECT_NEAR(Record::drivingTime, 600, 1);

  // From one driving scene straight into the next only the second one counts.
  Load(SceneLoadingManage::City);
  // These 300 seconds are dropped because the drive ends in another driving scene and not in the
  // menu. The total becomes 600 + 200 = 800.
  engine::App::RunSeconds(300.f, 0.25f);
  Load(SceneLoadingManage::Seaport);
  engine::App::RunSeconds(200.f, 0.25f);
  Load(SceneLoadingManage::Main);
  EXPECT_NEAR(Record::drivingTime, 800, 2);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstEnterSeaport));
  EXPECT_FALSE(AchievementManage::CheckDetectCompleteState(Detect::FirstEnterMountain));

  // A focus loss during a drive counts the time so far; the time away does not count.
  Load(SceneLoadingManage::Mountain);
  // 100 seconds before the focus loss and 50 after it bring the total from 800 to 950. The
  // tolerance grows from block to block because the small differences of each drive add up in the
  // same total.
  engine::App::RunSeconds(100.f, 0.25f);
  engine::App::SetFocus(false);
  RunFrames(1);
  engine::App::RunSeconds(1000.f, 0.25f);
  engine::App::SetFocus(true);
  RunFrames(1);
  engine::App::RunSeconds(50.f, 0.25f);
  Load(SceneLoadingManage::Main);
  EXPECT_NEAR(Record::drivingTime, 950, 3);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstEnterMountain));
}

TEST_F(AchievementChecksTest, TheFirstCollisionWithATrafficCarIsAnAccident) {
  // The player car drives in from the scene before, as the real one does; the probe reads
  // it through a weak handle, as the real sampler does.
  engine::GameObject& playerCar = engine::GameObject::Create("PlayerCar");
  engine::DontDestroyOnLoad(playerCar);
  AchievementCarProbe::playerCar = [car = engine::Ref<engine::GameObject>(playerCar)] { return car.get(); };
  Load(SceneLoadingManage::City);
  // The test never adds this component itself; it is on the car once the driving scene has loaded.
  InAccidentDetect* detect = playerCar.GetComponent<InAccidentDetect>();
  ASSERT_NE(detect, nullptr);
  // Hitting a wall must leave the feat open, so the layer decides and not the mere collision.
  detect->OnHitLayer(LayerManage::Wall());
  EXPECT_FALSE(AchievementManage::CheckDetectCompleteState(Detect::FirstInAccident));
  detect->OnHitLayer(LayerManage::AICar());
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstInAccident));
}

}  // namespace
