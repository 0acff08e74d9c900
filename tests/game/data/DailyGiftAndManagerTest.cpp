/*
 * Loads daily gift rows from text that the tests write themselves and checks how cells turn into
 * fields, then runs the data manager's Init and Reset and inspects the tables afterwards. The
 * tables are reached through static functions, so a test must write its resource or select the
 * shipped content before it calls LoadData or Init. The queries that follow see what that load
 * left behind.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/AchievementData.h"
#include "data/GarageData.h"
#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_DailyGift.h"
#include "data/Table_UserCar.h"
#include "data/TreasureBoxPointsData.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace VantorData;
using engine::Debug;
using engine::LogLevel;

using DailyGiftTableTest = TableFixture;

TEST_F(DailyGiftTableTest, GiftRowsTakeEnumerationNamesOrNumbers) {
  WriteText("GameData/DailyGiftData",
            "DailyGiftID,giftType,moneyType,moneyNum,carPointType,carPointNum,technologyPointType,technologyPointNum\n"
            "1,Money,Diamond,20,1,0,Power,0\n"
            "2,1,2,20,1,0,1,0\n"
            "3,CarPoint,Gold,0,6,5,Power,0\n"
            "4,3,1,0,1,0,Control,2\n");
  Table_DailyGift::LoadData();
  ASSERT_EQ(Table_DailyGift::QueryRowAll().size(), 4u);
  const DailyGiftStruct* byName = Table_DailyGift::QueryRow(1);
  const DailyGiftStruct* byNumber = Table_DailyGift::QueryRow(2);
  EXPECT_EQ(byName->giftType, byNumber->giftType);
  EXPECT_EQ(byName->moneyType, MoneyType::Diamond);
  EXPECT_EQ(byNumber->moneyType, MoneyType::Diamond);
  EXPECT_EQ(byName->technologyPointType, byNumber->technologyPointType);
  EXPECT_EQ(Table_DailyGift::QueryRow(3)->giftType, GiftType::CarPoint);
  EXPECT_EQ(Table_DailyGift::QueryRow(3)->carPointType, 6);
  EXPECT_EQ(Table_DailyGift::QueryRow(4)->giftType, GiftType::TechnologyPoint);
  EXPECT_EQ(Table_DailyGift::QueryRow(4)->technologyPointType, TechnologyPointType::Control);
  // Row numbers start at 1, so with four rows 0 and 5 are the nearest misses on either side and
  // must give null.
  EXPECT_EQ(Table_DailyGift::QueryRow(0), nullptr);
  EXPECT_EQ(Table_DailyGift::QueryRow(5), nullptr);
}

TEST_F(DailyGiftTableTest, TheRecordsInitialValuesFillAShortGiftLine) {
  WriteText("GameData/DailyGiftData", "header\n7,TechnologyPoint\n");
  Table_DailyGift::LoadData();
  // The lookup goes by position, not by the id cell: the gift with id 7 is the first row and is
  // found under 1.
  const DailyGiftStruct* gift = Table_DailyGift::QueryRow(1);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->DailyGiftID, 7);
  EXPECT_EQ(gift->giftType, GiftType::TechnologyPoint);
  EXPECT_EQ(gift->technologyPointType, TechnologyPointType::Brake);
  EXPECT_EQ(gift->technologyPointNum, 1);
  EXPECT_EQ(gift->carPointType, 1);
  EXPECT_EQ(gift->moneyNum, 0);
}

using DataManagerTest = TableFixture;

TEST_F(DataManagerTest, WithoutContentEveryTableIsEmptyButTheOwnedCarsStillLoad) {
  // One letter per car, and it has to be stored before Init loads the cars. The letter b marks an
  // owned car, here cars 1, 2 and 8, so car 3 reads as 0.
  engine::PlayerPrefs::SetString("Table_UserCar_PurchaseState", "bbaaaaab");
  Debug::Capture log;
  DataManager::Init();
  for (const char* path : {"GameData/CarData", "GameData/DailyGiftData", "GameData/Color_Lykan",
                           "GameData/Color_Porsche", "GameData/TreasureBoxPoints_City",
                           "GameData/TreasureBoxPoints_Mountain", "GameData/AchievementData", "GameData/GarageData"})
    EXPECT_TRUE(log.Contains(std::string("Load data error ") + path, LogLevel::Error)) << path;
  EXPECT_TRUE(Table_Car::QueryRowAll().empty());
  EXPECT_TRUE(Table_DailyGift::QueryRowAll().empty());
  EXPECT_EQ(Table_CarColor::QueryRow(1, 1), nullptr);
  EXPECT_TRUE(AchievementData::GetAchievementData().empty());
  EXPECT_EQ(GarageData::GetGarageData(1), nullptr);
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_City_Number(), 0);
  ASSERT_EQ(Table_UserCar::QueryRowAll().size(), 8u);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->purchaseState, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(8)->purchaseState, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(3)->purchaseState, 0);
}

TEST_F(DataManagerTest, ResetEmptiesEveryTable) {
  UseShippedContent();
  DataManager::Init();
  // Without this check the expectations after Reset would also pass if Init had loaded nothing.
  ASSERT_FALSE(Table_Car::QueryRowAll().empty());
  DataManager::Reset();
  EXPECT_TRUE(Table_Car::QueryRowAll().empty());
  EXPECT_TRUE(Table_DailyGift::QueryRowAll().empty());
  // The colour table answers null for a car without colours, where the other tables give an empty
  // list.
  EXPECT_EQ(Table_CarColor::QueryRowAll(1), nullptr);
  EXPECT_TRUE(Table_UserCar::QueryRowAll().empty());
  EXPECT_TRUE(AchievementData::GetAchievementData().empty());
  EXPECT_EQ(GarageData::GetGarageData(1), nullptr);
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_Seaport_Number(), 0);
}
