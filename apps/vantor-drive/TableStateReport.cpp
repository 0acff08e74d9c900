// The loaded tables, the wallet and the current garage as sections of the start-up state
// report (see frame/StateReport.h), read through the tables' and managers' own queries.
#include "data/AchievementData.h"
#include "data/GarageData.h"
#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_DailyGift.h"
#include "data/TreasureBoxPointsData.h"
#include "frame/GameData.h"
#include "frame/StateReport.h"
#include "progress/GarageManage.h"
#include "progress/PlayerPossessData.h"

namespace {
using engine::Json;

// Reports sizes rather than rows: each table is asked through its own query and only the count
// goes into the JSON object. Nothing here calls this directly; the registration below hands its
// address to the state report.
Json TablesSection() {
  Json tables = Json::object();
  tables["CarData"] = static_cast<int>(VantorData::Table_Car::QueryRowAll().size());
  tables["DailyGiftData"] = static_cast<int>(VantorData::Table_DailyGift::QueryRowAll().size());
  tables["AchievementData"] = static_cast<int>(AchievementData::GetAchievementData().size());
  int garages = 0;
  // Garage IDs start at 1 and the last one is included. An ID without data adds 0, so with IDs 1
  // to 3 and no data for 2 the result is 2.
  for (int id = 1; id <= GarageData::GarageCount; ++id) garages += GarageData::GetGarageData(id) ? 1 : 0;
  tables["GarageData"] = garages;
  Json colors = Json::array();
  // One entry per car ID, in order, so car 1 is at index 0. A car without a colour list still gets
  // a 0, which keeps later cars at their index.
  for (int carID = 1; carID <= GameData::MAX_CAR_COUNT; ++carID) {
    const auto* list = VantorData::Table_CarColor::QueryRowAll(carID);
    colors.push_back(list ? static_cast<int>(list->size()) : 0);
  }
  tables["Color"] = std::move(colors);
  Json points = Json::object();
  points["City"] = TreasureBoxPointsData::GetTreasureBoxPoints_City_Number();
  points["Seaport"] = TreasureBoxPointsData::GetTreasureBoxPoints_Seaport_Number();
  points["Mountain"] = TreasureBoxPointsData::GetTreasureBoxPoints_Mountain_Number();
  tables["TreasureBoxPoints"] = std::move(points);
  return tables;
}

const StateReport::Registration g_tables("tables", 10, &TablesSection);
const StateReport::Registration g_wallet("wallet", 20, &PlayerPossessData::WalletJson);
// The lambda reads the garage ID when the section is asked for, not when it is registered.
const StateReport::Registration g_garage("garage", 30, [] { return Json(GarageManage::currentGarageID); });
}  // namespace
