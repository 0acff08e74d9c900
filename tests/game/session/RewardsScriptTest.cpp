/*
 * Runs the reward commands of the script runner, which collect, open and buy treasure boxes and
 * move the test clock, and checks the result in the game's own managers. The same commands are
 * tried from the menu and with a live TreasureBoxControl in the City. Box points are loaded and
 * the managers initialised before any script runs, and the clock offset is put back after each
 * test.
 */
#include <gtest/gtest.h>

#include "session/RewardsScript.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxManage.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalData.h"
#include "support/RewardsFixture.h"
#include "tutorial/TutorialManage.h"

namespace {
class RewardsScriptTest : public vtest::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    // The count comes first, then id, x, y, z and group for each point. The City gets two points,
    // in groups 4 and 5.
    TreasureBoxPointsData::LoadData("2\n1,10,0,0,4\n2,20,0,0,5\n", std::nullopt, std::nullopt);
    TimeManage::Init();
    TutorialManage::RecordTutorialOperationState();
    TreasureBoxManage::Init();
    TreasureBoxBrithManage::Init();
    MovieAdsManage::Init();
    // Main is the menu, where collect-box is refused unless it names a driving scene.
    GlobalData::SetSceneType(SceneType::Main);
  }
  void TearDown() override {
    // The offset is kept outside the fixture, so a test that moved the clock would otherwise shift
    // the timers of the next.
    RewardsScript::ResetClock();
    RewardsTest::TearDown();
  }
  bool Run(const std::string& text) {
    ok = runner.RunText(text);
    return ok;
  }
  engine::ScriptRunner runner;
  bool ok = false;
};

TEST_F(RewardsScriptTest, AScriptCollectsOpensAndBuysBoxesWithoutADrivingScene) {
  // The second collect-box names no scene and relies on the City set by the first. Two boxes are
  // collected and one moves on to opening, which leaves 2 - 1 = 1 in store.
  ASSERT_TRUE(Run("collect-box 1 City\ncollect-box 2\nbox-to-opening 1\nprint inventory\n")) << runner.Error();
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 1);
  EXPECT_EQ(TreasureBoxBrithManage::city_TreasureBoxsState, (std::vector<int>{1, 1}));
  EXPECT_NE(runner.PrintedText().find("\"slots\": [\"Green\", \"None\""), std::string::npos) << runner.PrintedText();
  EXPECT_EQ(native_->Count("Bonus", "Get_Box_Group", "Group_04"), 1);  // the analytics object came with the script
  EXPECT_FALSE(Run("collect-box 1 City"));                              // gone for today
  EXPECT_FALSE(Run("open-box"));                                        // still waiting
  EXPECT_NE(runner.Error().find("not ready"), std::string::npos);
  ASSERT_TRUE(Run("skip-box video\nopen-box\nprint boxGifts")) << runner.Error();
  EXPECT_FALSE(TreasureBoxManage::HasCurrentTreasureBox());
  // Refused for want of diamonds, as the same command passes once 50 are added.
  EXPECT_FALSE(Run("buy-paid-box"));
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 50);
  EXPECT_TRUE(Run("buy-paid-box")) << runner.Error();
}

TEST_F(RewardsScriptTest, ScriptedCollectionGoesThroughTheLiveBoxOfADrivingScene) {
  GlobalData::SetSceneType(SceneType::City);
  auto& control = engine::GameObject::Create("TreasureBoxControl").AddComponent<TreasureBoxControl>();
  // Lets the control place its boxes before they are counted.
  RunFrames(2);
  ASSERT_EQ(control.LiveBoxCount(), 2);
  ASSERT_TRUE(Run("collect-box 2")) << runner.Error();
  RunFrames(1);
  EXPECT_EQ(control.LiveBoxCount(), 1);
  // One box, not two: the command must not count the box a second time beside the live one.
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 1);
}

TEST_F(RewardsScriptTest, TheTestClockMovesTheBoxTimersOn) {
  RewardsScript::ResetClock();  // the machine's own clock, as a QA run has it
  TimeManage::Init();
  TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Green, {}, 1);
  // Boxes are numbered from 0, so this is the one just added.
  ASSERT_TRUE(Run("box-to-opening 0"));
  EXPECT_FALSE(Run("open-box"));
  // The same open-box that was refused passes 1800 seconds, or half an hour, later.
  ASSERT_TRUE(Run("advance-clock 1800\nopen-box")) << runner.Error();
  EXPECT_EQ(RewardsScript::ClockOffset(), 1800);
  EXPECT_FALSE(Run("advance-clock -5"));
}

TEST_F(RewardsScriptTest, BadArgumentsAreRefusedWithAReason) {
  EXPECT_FALSE(Run("collect-box x"));
  EXPECT_FALSE(Run("collect-box 1 Main"));
  EXPECT_FALSE(Run("collect-box 1"));  // the menu is no driving scene
  EXPECT_NE(runner.Error().find("not in a driving scene"), std::string::npos);
  // No boxes are held here, so index 7 is out of range.
  EXPECT_FALSE(Run("box-to-opening 7"));
  EXPECT_FALSE(Run("skip-box soon"));
  EXPECT_FALSE(Run("draw-daily-gift"));
}

}  // namespace
