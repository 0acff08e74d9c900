/*
 * Hands its load and clear functions to the start-up code, and when called fills or empties the
 * data tables one after another.
 */
#include "data/DataManager.h"

#include "data/AchievementData.h"
#include "data/GarageData.h"
#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_DailyGift.h"
#include "data/Table_UserCar.h"
#include "data/TreasureBoxPointsData.h"
#include "frame/GameStartup.h"

namespace VantorData {

namespace {
// Constructed during static initialization, so nothing has to call into this file first.
GameStartupRegistration registration(GameStartupStep::DataManager, &DataManager::Init, &DataManager::Reset);
}

void DataManager::Init() {
  // No result is checked here: a missing car resource leaves Table_Car empty and loading goes on.
  Table_Car::LoadData();
  Table_DailyGift::LoadData();
  Table_CarColor::LoadData();
  Table_UserCar::LoadData();
  TreasureBoxPointsData::Init();
  AchievementData::Init();
  GarageData::Init();
}

void DataManager::Reset() {
  Table_Car::Reset();
  Table_DailyGift::Reset();
  Table_CarColor::Reset();
  Table_UserCar::Reset();
  TreasureBoxPointsData::Reset();
  AchievementData::Reset();
  GarageData::Reset();
}

}  // namespace VantorData
