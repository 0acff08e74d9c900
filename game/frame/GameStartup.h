#pragma once
// The start-up of GameData::Init and the one reset of all game state, both in the fixed
// start-up order. Each manager registers its Init and its reset under its step from its own
// file:
//   static const GameStartupRegistration reg(GameStartupStep::DataManager,
//                                            &VantorData::DataManager::Init, &VantorData::DataManager::Reset);
// and state that has no start-up step of its own (event hubs, flags, caches) registers its
// reset alone:
//   static const GameResetRegistration reg(GameStartupStep::CrashEvents, &CrashEvents::Reset);
//
// GameData::Init runs the registered Inits in step order. ResetAll puts every manager back
// at its process-start values in the same order (the start-up then runs again as in a fresh
// process); test fixtures call it before and after every test, and Restart (a return to the
// first scene with a fresh start-up) calls it before the start-up. What the process is
// plugged into (the device clock source, the server time source, the native side) is not
// game state and is kept.
//
// The clock comes first because the box layout and the daily gift ask it whether a new day
// began; the tables come before the managers that index them.
#include <functional>
#include <vector>

enum class GameStartupStep {
  // --- the steps of GameData::Init, in this order ---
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
  // --- state with a reset but no start-up step, lower floors first (a new manager adds its
  // step here, after the ones it depends on) ---
  GameDataSetting = 13,
  GlobalData = 14,
  QuailtyManage = 15,
  QuailtySet = 16,
  GameControl = 17,
  Platform = 18,
  FristShowFullScreenSmall = 19,
  HideFakeLoading = 20,
  ShopManage = 21,
  PlayerCarEvents = 22,
  TreasureBoxOpenManage = 23,
  AchievementStatisicsRecord = 24,
  AchievementHooks = 25,
  AchievementCarProbe = 26,
  CrashEvents = 27,
  SmallGameEvents = 28,
  PlayerCarHandOver = 29,
  CarSetting = 30,
  CarCameraLookInput = 31,
  TrafficStates = 32,
  CarPaint = 33,
  UIScreens = 34,
  PlaySoundControl = 35,
  PlayMusicControl = 36,
  SmallGameControl = 37,
  SmallGameFlow = 38,
  CarCrashEvents = 39,
  CameraViewBlockers = 40,
  MenuScreens = 41,
  GameOptions = 42,  // its Init reads the desktop settings (after the tables and the wallet)
};

class GameStartup {
 public:
  using Step = std::function<void()>;
  // The step's Init (replaces an earlier one; an empty function leaves the step out).
  static void Register(GameStartupStep step, Step init);
  // The step's reset (replaces an earlier one).
  static void RegisterReset(GameStartupStep step, Step reset);
  // The registered Inits in order (GameData::Init runs them).
  static std::vector<std::pair<GameStartupStep, Step>> Steps();
  static std::vector<std::pair<GameStartupStep, Step>> Resets();

  // Every registered Init in step order.
  static void InitAll();
  // Every registered reset in step order: all game state back at its process-start values.
  static void ResetAll();
  // ResetAll, then the start-up once more (the saved state is read again).
  static void Restart();
};

struct GameStartupRegistration {
  GameStartupRegistration(GameStartupStep step, GameStartup::Step init, GameStartup::Step reset = {}) {
    GameStartup::Register(step, std::move(init));
    if (reset) GameStartup::RegisterReset(step, std::move(reset));
  }
};

struct GameResetRegistration {
  GameResetRegistration(GameStartupStep step, GameStartup::Step reset) {
    GameStartup::RegisterReset(step, std::move(reset));
  }
};
