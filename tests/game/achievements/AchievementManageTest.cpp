/*
 * Exercises the achievement registry and the statistics record directly, without a car or any
 * checks. Each test records a value or a feat, then looks at completion, collected pop-ups,
 * rewards and saved preferences. The fixture loads a table of 22 achievements and starts in a
 * driving scene, so pop-ups reach its list unless a test changes the scene type. Restarting within
 * a test shows which state was really saved.
 */
#include <gtest/gtest.h>

#include "achievements/AchievementDetectRecord.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/achievements/AchievementFixture.h"

using engine::PlayerPrefs;
using Stat = AchievementStatisticsType;
using Detect = AchievementDetectType;

namespace {
class AchievementManageTest : public vtest::AchievementTest {};

TEST_F(AchievementManageTest, OneRecordedValueCompletesEveryTargetItReachesEachWithItsPopUp) {
  // 210 lies above both speed targets, 150 and 200, so one call completes two achievements and
  // their pop-ups arrive in id order.
  AchievementManage::RecordAchievementStatistics(Stat::MaxSpeed, 210);
  EXPECT_TRUE(Completed(11) && Completed(12));
  EXPECT_EQ(popups, (std::vector<int>{11, 12}));
  EXPECT_TRUE(AchievementManage::CheckStatisticsCompleteState(Stat::MaxSpeed));
  EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENTCOMPLETESTATE12", 0), 1);
}

TEST_F(AchievementManageTest, AValueBetweenTwoTargetsCompletesOnlyTheLowerOne) {
  AchievementManage::RecordAchievementStatistics(Stat::MaxSpeed, 160);
  EXPECT_TRUE(Completed(11));
  EXPECT_FALSE(Completed(12));
  // A statistic counts as complete only when all of its achievements are, and 12 is still open at
  // 160.
  EXPECT_FALSE(AchievementManage::CheckStatisticsCompleteState(Stat::MaxSpeed));
  // Exactly the target value is enough.
  AchievementManage::RecordAchievementStatistics(Stat::MaxSpeed, 200);
  EXPECT_EQ(popups, (std::vector<int>{11, 12}));  // the first one is not shown again
}

TEST_F(AchievementManageTest, PopUpsShowOnlyDuringADrive) {
  // The fixture starts in the City, where pop-ups are shown, so the menu has to be set before
  // recording.
  GlobalData::SetSceneType(SceneType::Main);
  AchievementManage::RecordAchievementDetect(Detect::FirstUnlockCar);
  EXPECT_TRUE(AchievementManage::CheckDetectCompleteState(Detect::FirstUnlockCar));
  EXPECT_TRUE(popups.empty());
  GlobalData::SetSceneType(SceneType::Mountain);
  AchievementManage::RecordAchievementDetect(Detect::FirstDrift);
  // Only feat 1 is listed. The pop-up held back in the menu is dropped and does not turn up in the
  // next drive.
  EXPECT_EQ(popups, std::vector<int>{1});
}

TEST_F(AchievementManageTest, DrivingTimeTargetsAreHoursOfTheSecondsStatistic) {
  // One second short of an hour. This call only compares the value with the targets; the statistic
  // itself stays at zero, which is why adding 3600 afterwards gives exactly 3600.
  AchievementManage::RecordAchievementStatistics(Stat::DrivingTime, 3599);
  EXPECT_FALSE(Completed(13));
  AchievementStatisicsRecord::AddDrivingTime(3600);
  EXPECT_TRUE(Completed(13));
  // Progress is reported in the target's unit, so 3600 seconds read as 1 hour.
  EXPECT_EQ(AchievementManage::GetAchievementStatus(13), 1);
  EXPECT_EQ(AchievementStatisicsRecord::drivingTime, 3600);
}

TEST_F(AchievementManageTest, LevelCountsCompareWholeNumbers) {
  // 2.9 is not rounded up to the target of 3.
  AchievementManage::RecordAchievementStatistics(Stat::CompleteTrial, 2.9f);
  EXPECT_FALSE(Completed(14));
  AchievementManage::RecordAchievementStatistics(Stat::CompleteTrial, 3.f);
  EXPECT_TRUE(Completed(14));
}

TEST_F(AchievementManageTest, ATypeWithoutAchievementsCountsAsComplete) {
  // With no achievement left to reach there is nothing to wait for, so the answer is true even
  // though nothing was recorded.
  EXPECT_TRUE(AchievementManage::CheckStatisticsCompleteState(Stat::HitTelegraphPole));
  EXPECT_FALSE(AchievementManage::CheckStatisticsCompleteState(Stat::StayAirTime));
  EXPECT_EQ(AchievementManage::GetAchievementStatus(1), 0);  // detect feats have no progress
}

TEST_F(AchievementManageTest, ARewardIsPaidOnceAndOnlyForACompletedAchievement) {
  // Asking too early pays nothing and leaves no mark, so the same reward can still be collected
  // further down.
  AchievementManage::GetAchievementReward(11);  // not yet completed
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(3), 0);
  EXPECT_EQ(AchievementManage::GetAchievementState(11), AchievementState::HangInTheAir);

  // 205 completes 11 and 12 together; with the teaching feat, number 3, three rewards are now
  // waiting.
  AchievementManage::RecordAchievementStatistics(Stat::MaxSpeed, 205);
  AchievementDetectRecord::RecordAchievement(Detect::CompleteTeaching);
  EXPECT_EQ(AchievementManage::GetAchievementState(11), AchievementState::Unreceived);
  EXPECT_TRUE(AchievementManage::CheckNewAchievementCompleteState());

  AchievementManage::GetAchievementReward(11);
  // The second request must not pay again: the two points of car 3 stay two and do not become
  // four.
  AchievementManage::GetAchievementReward(11);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(3), 2);
  AchievementManage::GetAchievementReward(12);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Power), 3);
  AchievementManage::GetAchievementReward(3);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 10);
  EXPECT_EQ(AchievementManage::GetAchievementState(11), AchievementState::Received);
  // All three completed achievements have been collected by now, and open ones do not count as
  // new.
  EXPECT_FALSE(AchievementManage::CheckNewAchievementCompleteState());

  // Collected marks survive a restart: nothing can be collected twice.
  RestartAchievements();
  AchievementManage::GetAchievementReward(11);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(3), 2);
  EXPECT_EQ(AchievementManage::GetAchievementState(12), AchievementState::Received);

  engine::Debug::Capture capture;
  // Ids run from 1 to 22, so 0 and 23 are the nearest values outside. Each logs one error and pays
  // nothing.
  AchievementManage::GetAchievementReward(0);
  AchievementManage::GetAchievementReward(23);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

TEST_F(AchievementManageTest, TheRegistryLoadsItselfWhenAskedBeforeStartUp) {
  // After the reset the first question finds an empty registry. It logs the error, loads the table
  // and then answers from it, hence false for speed targets not yet reached.
  AchievementManage::Reset();
  engine::Debug::Capture capture;
  EXPECT_FALSE(AchievementManage::CheckStatisticsCompleteState(Stat::MaxSpeed));
  EXPECT_TRUE(capture.Contains("AchievementCompleteState.Length", engine::LogLevel::Error));
  EXPECT_EQ(AchievementManage::AchievementCount, 22);
}

TEST_F(AchievementManageTest, StatisticsKeepTheirRulesAndAreSavedOnEveryChange) {
  EXPECT_EQ(AchievementStatisicsRecord::GetPossessCarNumber(), 1);
  AchievementStatisicsRecord::SetMaxSpeed(130.7f);
  // A lower speed never replaces the best one, and fractions are cut off: 130.7 stays 130.
  AchievementStatisicsRecord::SetMaxSpeed(99.f);
  EXPECT_EQ(AchievementStatisicsRecord::GetMaxSpeed(), 130);
  AchievementStatisicsRecord::SetStayAirTime(3.4f);
  AchievementStatisicsRecord::SetStayAirTime(3.1f);
  EXPECT_EQ(AchievementStatisicsRecord::GetStayAirTime(), 3);
  EXPECT_TRUE(Completed(15));
  // Zero and negative amounts are ignored. If they were added, the count after the next line would
  // be -1 and not 1.
  AchievementStatisicsRecord::AddAcquireTreasureBoxNum(0);
  AchievementStatisicsRecord::AddAcquireTreasureBoxNum(-2);
  AchievementStatisicsRecord::AddAcquireTreasureBoxNum(1);
  EXPECT_EQ(AchievementStatisicsRecord::GetAcquireTreasureBoxNum(), 1);
  EXPECT_FALSE(Completed(16));
  EXPECT_EQ(AchievementManage::GetAchievementStatus(16), 1);

  // Everything expected below has to come back from the saved preferences, including the completed
  // state of achievement 15.
  RestartAchievements();
  EXPECT_EQ(AchievementStatisicsRecord::GetMaxSpeed(), 130);
  EXPECT_EQ(AchievementStatisicsRecord::GetStayAirTime(), 3);
  EXPECT_EQ(AchievementStatisicsRecord::GetAcquireTreasureBoxNum(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MAXSPEED", 0), 130);
  EXPECT_TRUE(Completed(15));
}

}  // namespace
