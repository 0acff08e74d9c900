/*
 * Exercises the current garage and the garage unlocks: picking, saving, restoring and answering
 * when data is missing or wrong. Rows come from GarageData, while GarageManage keeps the chosen id
 * and the unlock states and stores them in PlayerPrefs. The fixture loads a six-garage table
 * before GarageManage::Init, and RestartGarages repeats that order on the same save. Log captures
 * check that bad input is reported as well as survived.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "data/GarageData.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/GarageManage.h"

using engine::Debug;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {
// Each row holds scene name, garage id, position x, y, z and Euler angles x, y, z. Garage 4, for
// example, is a Seaport garage at (30, 0.5, 5) turned 180 degrees about y. Each scene has two
// garages.
const char* kGarages =
    "City,1,0.00,0.50,0.00,0.00,0.00,0.00\nCity,1,10.00,0.50,0.00,0.00,90.00,0.00\n"
    "Seaport,2,20.00,0.50,0.00,0.00,0.00,0.00\nSeaport,2,30.00,0.50,5.00,0.00,180.00,0.00\n"
    "Mountain,3,40.00,0.50,0.00,0.00,0.00,0.00\nMountain,3,50.00,0.50,0.00,0.00,270.00,0.00\n";

class GarageManageTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    GarageData::LoadData(std::string(kGarages));
    GarageManage::Init();
  }
  // A restart of the game; the garage table comes back as it was (the same content is read
  // again), or stays away when the test removed it.
  void RestartGarages() {
    // Asked before Restart, because afterwards a table cleared by the restart could not be told
    // from one the test had removed.
    const bool hadTable = GarageData::GetGarageData(1) != nullptr;
    Restart();
    if (hadTable) GarageData::LoadData(std::string(kGarages));
    GarageManage::Init();
  }
};
}  // namespace

TEST_F(GarageManageTest, ANewPlayerStartsAtGarageOneWithEveryGarageLocked) {
  ASSERT_NE(GarageManage::CurrentGarage(), nullptr);
  EXPECT_EQ(GarageManage::CurrentGarage()->garageID, 1);
  EXPECT_EQ(GarageManage::currentGarageID, 1);
  EXPECT_EQ(GarageManage::GetCurrentSceneType(), SceneType::City);
  EXPECT_EQ(GarageManage::GetCurrentSceneName(), "City");
  // False means locked here, so an unlocked garage answers true.
  for (int id = 1; id <= 6; ++id) EXPECT_FALSE(GarageManage::GetGarageLockState(id));
}

TEST_F(GarageManageTest, ThePickedGarageSurvivesARestart) {
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(4));
  EXPECT_EQ(PlayerPrefs::GetInt("CURRENTGARAGEID"), 4);
  RestartGarages();
  ASSERT_NE(GarageManage::CurrentGarage(), nullptr);
  EXPECT_EQ(GarageManage::CurrentGarage()->garageID, 4);
  EXPECT_EQ(GarageManage::GetCurrentSceneName(), "Seaport");
  EXPECT_EQ(GarageManage::GetCurrentSceneType(), SceneType::Seaport);
  EXPECT_EQ(GarageManage::CurrentGarage()->originPosition, engine::vec3(30, 0.5f, 5));
  EXPECT_EQ(GarageManage::CurrentGarage()->originEulerAngles.y, 180.f);
}

TEST_F(GarageManageTest, ANullGarageIsRefused) {
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(5));
  Debug::Capture log;
  // The table ends at garage 6, so looking up 7 yields the null garage under test.
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(7));
  EXPECT_TRUE(log.Contains("GarageManage SetCurrentGarage", LogLevel::Warning));
  EXPECT_EQ(GarageManage::CurrentGarage()->garageID, 5);
  EXPECT_EQ(PlayerPrefs::GetInt("CURRENTGARAGEID"), 5);
}

TEST_F(GarageManageTest, AnUnlockIsStoredOnlyWhenItsStateIsTrue) {
  GarageManage::SetGarageLockState(3, false);
  // The garage is unlocked although false was passed: the flag decides whether the unlock is
  // saved, not whether it happens. It therefore lasts until the restart below.
  EXPECT_TRUE(GarageManage::GetGarageLockState(3));
  EXPECT_FALSE(PlayerPrefs::HasKey("GARGEMANAGELUCKSTATE_3"));
  RestartGarages();
  EXPECT_FALSE(GarageManage::GetGarageLockState(3));

  GarageManage::SetGarageLockState(2, true);
  RestartGarages();
  EXPECT_TRUE(GarageManage::GetGarageLockState(2));
  EXPECT_FALSE(GarageManage::GetGarageLockState(3));
  // A saved unlock leaves keys for all six garages, so a key's presence does not mean unlocked;
  // garage 3 has one and is still locked.
  for (int id = 1; id <= 6; ++id) EXPECT_TRUE(PlayerPrefs::HasKey("GARGEMANAGELUCKSTATE_" + std::to_string(id)));
}

TEST_F(GarageManageTest, BadGarageIdsLogAndAnswerLocked) {
  // 0 and 7 lie just outside the valid ids 1 to 6.
  for (int id : {0, 7, -1}) {
    Debug::Capture log;
    EXPECT_FALSE(GarageManage::GetGarageLockState(id));
    GarageManage::SetGarageLockState(id, true);
    // One error comes from the getter and one from the setter; the capture is new for each id, so
    // the counts do not add up.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << id;
    EXPECT_TRUE(log.Contains("Garage Data Error", LogLevel::Error));
  }
}

TEST_F(GarageManageTest, AStoredIdOfNoGarageFallsBackToGarageOne) {
  // Written straight to the store, since SetCurrentGarage takes a garage and could not save an id
  // without one.
  PlayerPrefs::SetInt("CURRENTGARAGEID", 9);
  Debug::Capture log;
  RestartGarages();
  EXPECT_TRUE(log.Contains("GarageManage: stored CURRENTGARAGEID = 9", LogLevel::Warning));
  EXPECT_EQ(GarageManage::CurrentGarage()->garageID, 1);
}

TEST_F(GarageManageTest, WithoutAGarageTableThereIsNoCurrentGarage) {
  // Removing the table before the restart makes RestartGarages leave it out.
  GarageData::Reset();
  Debug::Capture log;
  RestartGarages();
  EXPECT_EQ(GarageManage::CurrentGarage(), nullptr);
  // City is also the answer when there is no garage, so the missing scene name is what tells the
  // two cases apart.
  EXPECT_EQ(GarageManage::GetCurrentSceneType(), SceneType::City);
  EXPECT_FALSE(GarageManage::GetCurrentSceneName().has_value());
  EXPECT_TRUE(log.Contains("GarageManage: garage 1 is not in the garage table", LogLevel::Error));
}

TEST_F(GarageManageTest, TheCurrentGarageFollowsAReloadedGarageTable) {
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(2));
  // The reload moves garage 2 from x 20 apart to x 99, and CurrentGarage must return the new row
  // rather than the one picked earlier.
  GarageData::LoadData(std::string("City,1,0,0,0,0,0,0\nSeaport,2,99,0.5,0,0,0,0\n"));
  ASSERT_NE(GarageManage::CurrentGarage(), nullptr);
  EXPECT_EQ(GarageManage::CurrentGarage()->originPosition.x, 99.f);
  GarageData::LoadData(std::string("City,1,0,0,0,0,0,0\n"));
  // Garage 2 is gone from the table, and the answer is null: the fallback to garage 1 belongs to
  // Init, not to this lookup.
  EXPECT_EQ(GarageManage::CurrentGarage(), nullptr);
}

TEST_F(GarageManageTest, BeforeInitThereIsNoCurrentGarage) {
  // Undoes the Init that SetUp has already done.
  GarageManage::Reset();
  EXPECT_EQ(GarageManage::CurrentGarage(), nullptr);
}
