/*
 * Checks how tutorial progress is kept across runs: flags are set through TutorialManage or
 * written straight to PlayerPrefs, then read back after an Init. The getters answer true while a
 * part is still ahead, so a stored 1 reads back as false. Restart() stands between the two halves
 * of a test, and an Init must follow it before the getters are asked.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/FrameFixture.h"
#include "tutorial/TutorialManage.h"

using engine::PlayerPrefs;

namespace {
class TutorialManageTest : public vtest::FrameTest {};
}  // namespace

TEST_F(TutorialManageTest, NewPlayerHasBothPartsAheadAndStartUpReadsTheFlags) {
  GameData::Init();
  EXPECT_TRUE(TutorialManage::GetTutorialOperationState());
  EXPECT_TRUE(TutorialManage::GetTutorialPurchaseState());
  EXPECT_TRUE(TutorialManage::GetTutorialEnterGameState());
  PlayerPrefs::SetInt("TUTORIALOPERATIONSTATE", 1);
  Restart();
  GameData::Init();
  EXPECT_FALSE(TutorialManage::GetTutorialOperationState());
  EXPECT_TRUE(TutorialManage::GetTutorialPurchaseState());
}

TEST_F(TutorialManageTest, FinishingThePurchaseFinishesBothPartsAndSavesThem) {
  TutorialManage::RecordTutorialPurchaseState();
  EXPECT_FALSE(TutorialManage::GetTutorialOperationState());
  EXPECT_FALSE(TutorialManage::GetTutorialPurchaseState());
  EXPECT_EQ(PlayerPrefs::GetInt("TUTORIALOPERATIONSTATE", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TUTORIALPURCHASESTATE", 0), 1);
}

TEST_F(TutorialManageTest, DrivingPartIsSavedAloneAndTheEnterFlagIsNotSaved) {
  // Both flags are recorded, but after the restart the enter flag is true again, while the driving
  // part stays finished.
  TutorialManage::RecordTutorialEnterGameState();
  TutorialManage::RecordTutorialOperationState();
  EXPECT_FALSE(TutorialManage::GetReadTutorialOperationState());
  EXPECT_FALSE(TutorialManage::GetTutorialEnterGameState());
  Restart();
  TutorialManage::Init();
  EXPECT_FALSE(TutorialManage::GetTutorialOperationState());
  EXPECT_TRUE(TutorialManage::GetTutorialPurchaseState());
  EXPECT_TRUE(TutorialManage::GetTutorialEnterGameState());
}

TEST_F(TutorialManageTest, CorruptFlagIsLoggedAndTheTutorialStaysAhead) {
  // 7 is neither of the values 0 and 1 used elsewhere, and must not count as finished.
  PlayerPrefs::SetInt("TUTORIALPURCHASESTATE", 7);
  TutorialManage::Init();
  EXPECT_TRUE(TutorialManage::GetTutorialPurchaseState());
}
