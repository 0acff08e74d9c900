#pragma once
// The start-up steps of GameData::Init, in their fixed order. Each manager registers its
// Init under its step from its own file:
//   static GameStartupRegistration reg(GameStartupStep::DataManager, &VantorData::DataManager::Init);
// GameData::Init then calls the registered steps in step order. The clock comes first
// because the box layout and the daily gift ask it whether a new day began; the tables
// come before the managers that index them.
#include <functional>
#include <vector>

enum class GameStartupStep {
  TimeManage = 1,
  PlayerPossessData = 2,
  DataManager = 3,
  TutorialManage = 4,
  DailyBonusManage = 5,
  TreasureBoxManage = 6,
  TreasureBoxBrithManage = 7,
  DailyGiftManage = 8,
  AchievementManage = 9,
  GarageManage = 10,
  MovieAdsManage = 11,
  ReadSettings = 12,
};

class GameStartup {
 public:
  static void Register(GameStartupStep step, std::function<void()> init);
  // The registered steps in order (GameData::Init runs them).
  static std::vector<std::pair<GameStartupStep, std::function<void()>>> Steps();
};

struct GameStartupRegistration {
  GameStartupRegistration(GameStartupStep step, std::function<void()> init) {
    GameStartup::Register(step, std::move(init));
  }
};
