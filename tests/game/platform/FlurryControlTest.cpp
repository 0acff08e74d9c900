/*
 * Raises game events and checks the analytics records they lead to. FlurryControl::Ensure sets up
 * the object that answers the events, and each record reaches the fixture's native_ as a title, a
 * name and a value. Some tests raise an event directly, while others go through the code that
 * raises it, such as adding a box or money. Records meant for one sending per installation are
 * checked across a simulated restart, which keeps both the save and the records already collected.
 */
#include <gtest/gtest.h>

#include "achievements/AchievementHooks.h"
#include "boxes/TreasureBoxManage.h"
#include "data/Table_Car.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/SmallGameEvents.h"
#include "platform/FlurryControl.h"
#include "platform/FlurryManage.h"
#include "platform/Platform.h"
#include "progress/DailyBonusManage.h"
#include "progress/DailyGiftManage.h"
#include "progress/PlayerCarEvents.h"
#include "progress/ShopManage.h"
#include "support/RewardsFixture.h"

using engine::PlayerPrefs;

namespace {
class FlurryControlTest : public vtest::RewardsTest {
 protected:
  // The car table is loaded before the analytics object is made, because the tests on affordable
  // cars depend on its prices and point costs. RestartFlurry keeps the same order.
  void SetUp() override {
    RewardsTest::SetUp();
    VantorData::Table_Car::LoadData();
    FlurryControl::Ensure();
  }
  // Counts records in which all three texts match, so 0 means that this exact record was not sent,
  // even if others under the same title were.
  int Count(const std::string& t, const std::string& n, const std::string& v) const { return native_->Count(t, n, v); }
  // A restart of the game with the analytics object made anew.
  void RestartFlurry() {
    // The old objects must be gone before the rewards and the analytics are set up again. Records
    // sent before the restart still count in native_, so a once-only record is expected to stay at
    // 1 afterwards, not to drop to 0.
    engine::App::Shutdown();
    RestartRewards();
    VantorData::Table_Car::LoadData();
    FlurryControl::Ensure();
  }
};

// One collected box gives two records in a fixed order, first the grade and then the group. The
// group number is padded to two digits, so 7 becomes Group_07 and 12 stays Group_12. Opening a box
// is a record of its own.
TEST_F(FlurryControlTest, ACollectedBoxSendsItsGradeAndItsGroupAsTwoDigits) {
  engine::Debug::Capture capture;
  TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Yellow, {1, 2, 3}, 7);
  // This has to stop the test when it fails, since the next lines index both entries.
  ASSERT_EQ(native_->events.size(), 2u);
  EXPECT_EQ(native_->events[0], std::make_tuple(std::string("Bonus"), std::string("Get_Box_Count"), std::string("Yellow")));
  EXPECT_EQ(native_->events[1], std::make_tuple(std::string("Bonus"), std::string("Get_Box_Group"), std::string("Group_07")));
  EXPECT_TRUE(capture.Contains("Flurry Bonus Get_Box_Group Group_07"));
  TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Red, {}, 12);
  EXPECT_EQ(Count("Bonus", "Get_Box_Group", "Group_12"), 1);
  TreasureBoxManage::OnOpenTreasureBox.Raise(TreasureBoxGrade::Green);
  EXPECT_EQ(Count("Bonus", "Open_Box_Count", "Green"), 1);
}

// The upgrade event carries the point type, the car and the grade. The type picks the record's
// name and the other two form its value, so Brake, 4, 2 gives Levelup_Brake_Purchase with
// Car_4_Lv_2.
TEST_F(FlurryControlTest, PurchasesAndUpgradesSendTheCarAndTheGradeBeforeTheUpgrade) {
  PlayerCarEvents::OnSuccessLevelUpCar.Raise(TechnologyPointType::Brake, 4, 2);
  PlayerCarEvents::OnSuccessLevelUpCar.Raise(TechnologyPointType::Power, 1, 1);
  PlayerCarEvents::OnSuccessLevelUpCar.Raise(TechnologyPointType::Control, 8, 9);
  PlayerCarEvents::OnSuccessPurchaseCar.Raise(2);
  // Only the last argument shows up in the value: 4 becomes Glod_Pack4 and the 180000 gold is left
  // out. The spelling "Glod" is part of the record and has to match exactly.
  ShopManage::OnMoneyPurchaseListener.Raise(MoneyType::Gold, 180000, 4);
  EXPECT_EQ(Count("Store", "Levelup_Brake_Purchase", "Car_4_Lv_2"), 1);
  EXPECT_EQ(Count("Store", "Levelup_Power_Purchase", "Car_1_Lv_1"), 1);
  EXPECT_EQ(Count("Store", "Levelup_Control_Purchase", "Car_8_Lv_9"), 1);
  EXPECT_EQ(Count("Store", "Car_Purchase", "Car_2"), 1);
  EXPECT_EQ(Count("Charge", "Glod_Buy", "Glod_Pack4"), 1);
  EXPECT_EQ(native_->events.size(), 5u);  // car 2 is no "bought again"
}

// Using the trailer between start and finish holds back NoRetry but not FinishGame. The mark lasts
// until the next start, so the second run of the same game, finished without the trailer, sends
// it.
TEST_F(FlurryControlTest, NoRetryGoesOnlyWithAMiniGameFinishedWithoutTheTrailer) {
  SmallGameEvents::OnSmallGameEnter.Raise(SmallGameType::Trial, 3);
  SmallGameEvents::OnSmallGameStart.Raise(SmallGameType::Trial, 3);
  AchievementHooks::OnTrialUseTrailer.Raise();
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 3);
  EXPECT_EQ(Count("SmallGame", "EnterGame", "Trial_3"), 1);
  EXPECT_EQ(Count("SmallGame", "StartGame", "Trial_3"), 1);
  EXPECT_EQ(Count("SmallGame", "FinishGame", "Trial_3"), 1);
  EXPECT_EQ(Count("SmallGame", "NoRetry", "Trial_3"), 0);

  SmallGameEvents::OnSmallGameStart.Raise(SmallGameType::Trial, 3);  // a new run starts the count again
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 3);
  EXPECT_EQ(Count("SmallGame", "NoRetry", "Trial_3"), 1);
  SmallGameEvents::OnSmallGameStart.Raise(SmallGameType::SafeDriving, 1);
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::SafeDriving, 1);
  EXPECT_EQ(Count("SmallGame", "NoRetry", "SafeDriving_1"), 1);
  SmallGameEvents::OnSmallGameComplete.Raise(static_cast<SmallGameType>(9), 1);
  EXPECT_EQ(Count("SmallGame", "FinishGame", ""), 1);
}

// The first purchase above car 2 saves a key in PlayerPrefs, and that key is what stops the record
// after a restart. The ordinary Car_Purchase record does not depend on it and is still sent for
// car 6.
TEST_F(FlurryControlTest, TheSecondCarBoughtAboveCarTwoIsSentOncePerInstallation) {
  PlayerCarEvents::OnSuccessPurchaseCar.Raise(5);
  EXPECT_EQ(Count("Guide", "Efficiency", "2_Buy_Car_Again"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("Efficiency_Buy_Car_Again"));
  RestartFlurry();
  PlayerCarEvents::OnSuccessPurchaseCar.Raise(6);
  EXPECT_EQ(Count("Guide", "Efficiency", "2_Buy_Car_Again"), 1);
  EXPECT_EQ(Count("Store", "Car_Purchase", "Car_6"), 1);
}

// Both ways to a car start one short: 59999 of 60000 gold and 24 of 25 points. The last point
// makes car 4 affordable and sends the record. The last gold piece then makes car 3 affordable
// too, yet nothing more is sent, neither now nor after a restart with far more gold.
TEST_F(FlurryControlTest, AffordingOneOfTheLaterCarsIsSentOncePerInstallation) {
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 59999);   // car 3 costs 60000 gold
  PlayerPossessData::AddCarTypePoints(4, 24);               // car 4 takes 25 of its points
  EXPECT_EQ(Count("Guide", "Efficiency", "1_Can_Buy_Car_Again"), 0);
  PlayerPossessData::AddCarTypePoints(4, 1);
  EXPECT_EQ(Count("Guide", "Efficiency", "1_Can_Buy_Car_Again"), 1);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 1);
  EXPECT_EQ(Count("Guide", "Efficiency", "1_Can_Buy_Car_Again"), 1);
  RestartFlurry();
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 500000);
  EXPECT_EQ(Count("Guide", "Efficiency", "1_Can_Buy_Car_Again"), 1);
}

// Car 4 came within reach through its points in the test above. Here 300 diamonds alone are
// enough, so either way counts.
TEST_F(FlurryControlTest, ACarPricedInDiamondsIsAffordableByDiamonds) {
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 300);  // car 4 costs 300 diamonds
  EXPECT_EQ(Count("Guide", "Efficiency", "1_Can_Buy_Car_Again"), 1);
}

TEST_F(FlurryControlTest, BonusesGiftsAdsAndTutorialStepsSendTheirRecords) {
  DailyBonusManage::OnGetDailyBonusReward.Raise(3);
  DailyGiftManage::OnDrawDailyGift.Raise(5);
  Platform* platform = Platform::Instance();
  platform->HideFullScreenSmallFromAndroid();
  platform->HideAdmobFullScreenSmallFromAndroid();
  platform->RewardVideoCallBack("done");
  FlurryControl::OnCompleteTutorial(9);
  FlurryControl::OnCompleteTutorial(13);
  FlurryControl::OnMoreGameClick();
  EXPECT_EQ(Count("View", "Daily_Bonus", "Daily_Bonus_3"), 1);
  EXPECT_EQ(Count("Bonus", "Draw_Bonus_Count", "LuckDraw_Value"), 1);
  EXPECT_EQ(Count("View", "Ads_Show", "Ads_Our"), 1);
  EXPECT_EQ(Count("View", "Ads_Show", "Ads_Other"), 1);
  // Ads_All is sent along with each of the two closed interstitials, but not with the video. The
  // total of nine below is therefore one daily bonus, one draw, four interstitial records, one
  // video, one tutorial step and one click.
  EXPECT_EQ(Count("View", "Ads_Show", "Ads_All"), 2);
  EXPECT_EQ(Count("View", "Ads_Show", "Ads_Movie"), 1);
  EXPECT_EQ(Count("Guide", "Process", "9_Get_Bonusbox"), 1);
  EXPECT_EQ(Count("View", "MoreGame_Click", "Click_Count"), 1);
  EXPECT_EQ(native_->events.size(), 9u);  // step 13 sends nothing
}

// An id outside the known titles must not reach the native side at all. The warning is the only
// trace it leaves.
TEST_F(FlurryControlTest, AnUnknownTitleIsOnlyLogged) {
  engine::Debug::Capture capture;
  FlurryManage::FlurryRecord(static_cast<FlurryTitleID>(5), 0, 0);
  EXPECT_TRUE(native_->events.empty());
  EXPECT_TRUE(capture.Contains("unknown title 5", engine::LogLevel::Warning));
}

}  // namespace
