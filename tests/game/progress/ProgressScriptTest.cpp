/*
 * Runs text scripts against the same static wallet and garage state that the game code uses, then
 * checks that state and the text the script printed. An action that is refused, such as an
 * exchange without enough points, prints false and lets the script go on, while a malformed
 * command makes RunText fail and fill Error.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "data/GarageData.h"
#include "engine/app/ScriptRunner.h"

using ProgressScriptTest = ProgressFixture;

TEST_F(ProgressScriptTest, AScriptFillsTheWalletBuysGoldAndPrintsIt) {
  engine::ScriptRunner runner;
  // Diamonds: 520 + 24 for car 1's 8 points - 500 for pack 4 = 44. Gold: 10 + 180000 = 180010. Car
  // 2 has no points, so its exchange prints false.
  ASSERT_TRUE(
      runner.RunText("add-money diamond 520\nadd-money gold 10\nadd-technology-points control 4\nadd-car-points 1 8\n"
                     "exchange-car-points 1\nexchange-car-points 2\nbuy-gold-pack 4\nprint wallet\n"))
      << runner.Error();
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 44);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 180010);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Control), 4);
  EXPECT_EQ(
      runner.PrintedText(),
      "exchange-car-points: true\nexchange-car-points: false\nbuy-gold-pack: true\n"
      "wallet: {\"gold\": 180010, \"diamonds\": 44, \"powerPoints\": 0, \"controlPoints\": 4, \"brakePoints\": 0, "
      "\"carTypePoints\": [0, 0, 0, 0, 0, 0, 0, 0]}\n");
}

TEST_F(ProgressScriptTest, BadWalletCommandsStopTheScriptWithAUsage) {
  for (const char* line : {"add-money euro 5", "add-money gold", "add-car-points 9 1", "add-technology-points speed 1",
                           "buy-gold-pack x", "pick-garage 7"}) {
    // A new runner for each line keeps one line's error from standing in for the next.
    engine::ScriptRunner runner;
    EXPECT_FALSE(runner.RunText(line)) << line;
    EXPECT_FALSE(runner.Error().empty()) << line;
  }
}

TEST_F(ProgressScriptTest, AScriptPicksAGarage) {
  GarageData::LoadData(
      std::string("City,1,0,0.5,0,0,0,0\nCity,1,0,0.5,0,0,0,0\nSeaport,2,0,0.5,0,0,0,0\nSeaport,2,0,0.5,0,0,0,0\n"
                  "Mountain,3,0,0.5,0,0,0,0\nMountain,3,0,0.5,0,0,0,0\n"));
  // Init comes after the table is loaded. Garage 5 is the fifth of the six rows, hence the
  // Mountain scene.
  GarageManage::Init();
  engine::ScriptRunner runner;
  ASSERT_TRUE(runner.RunText("pick-garage 5\nprint garage")) << runner.Error();
  EXPECT_EQ(runner.PrintedText(),
            "garage: {\"currentGarageID\": 5, \"scene\": \"Mountain\", \"unlocked\": [0, 0, 0, 0, 0, 0]}\n");
}
