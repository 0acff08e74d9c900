// The QA commands for what a player does: a script buys, upgrades, unlocks and paints as
// the menus would, and each refuses what the player could not do, changing nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/ScriptRunner.h"
#include "frame/GameDataSetting.h"
#include "progress/PlayerPossessData.h"
#include "support/GameTest.h"

namespace {
// Runs script text against freshly initialised player data. The data lives outside the runner, so
// what one script changes is still there for the next.
class PlayerScriptTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
  }
  static std::string Run(const std::string& text) {
    engine::ScriptRunner runner;
    EXPECT_TRUE(runner.RunText(text)) << runner.Error();
    return runner.PrintedText();
  }
};

TEST_F(PlayerScriptTest, AScriptBuysUpgradesUnlocksAndPaintsAsThePlayerWould) {
  // The order matters: the funds come first, then the car, since an upgrade is refused for a car
  // that is not owned and paint for a colour that is not unlocked. Of the three upgrade levels
  // only the brake moves to 2, and colour 1 is listed without having been bought.
  const std::string printed = Run(
      "add-money gold 3000000\nadd-car-points 2 100000\nadd-technology-points brake 1000\n"
      "buy-car 2 points\nupgrade 2 brake\nunlock-color 2 4\npaint 2 4\nprint cars\n");
  EXPECT_NE(printed.find("{\"id\": 2, \"name\": \"RollsRoyce\", \"owned\": true, \"power\": 1, \"control\": 1, "
                         "\"brake\": 2, \"paint\": 4, \"unlockedColors\": [1, 4]"),
            std::string::npos)
      << printed;
  // The car is paid for in points, so the missing gold went on the later steps.
  EXPECT_LT(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 3000000);
}

TEST_F(PlayerScriptTest, WhatThePlayerCouldNotDoIsRefusedWithTheReasonAndCostsNothing) {
  // Each command is paired with a fragment of the reason it must give. No drive is loaded, hence
  // "no player car"; the nan case still reports the coordinate, so arguments are checked before
  // the car is looked up.
  const char* cases[][2] = {
      {"buy-car 1 gold", "owned already"},
      {"buy-car 9 gold", "CAR is a car id 1..8"},
      {"buy-car 2 points", "not enough car points"},
      {"buy-car 2 euro", "gold, diamond or points"},
      {"upgrade 3 power", "not owned"},
      {"upgrade 1 speed", "power, control or brake"},
      {"unlock-color 1 99", "COLOR is a colour 1.."},
      {"unlock-color 1 1", "unlocked already"},
      {"paint 1 5", "not unlocked"},
      {"collect-achievement 51", "ID is an achievement 1..50"},
      {"collect-achievement 1", "not completed"},
      {"place-car 0 1 0 90", "no player car"},
      {"place-car 0 nan 0 90", "not a coordinate"},
  };
  Run("add-money gold 1000\n");
  for (const auto& c : cases) {
    // A fresh runner for each case, so that Error holds the reason for this command alone.
    engine::ScriptRunner runner;
    EXPECT_FALSE(runner.RunText(c[0])) << c[0];
    EXPECT_NE(runner.Error().find(c[1]), std::string::npos) << c[0] << ": " << runner.Error();
  }
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 1000);
}
}  // namespace
