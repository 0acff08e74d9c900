#pragma once
// The garage the player chose last (saved across restarts) and the per-garage unlock flags.
// The map-choice screen offers every garage whatever its flag.
#include <array>
#include <optional>
#include <string>

#include "data/GarageStruct.h"

class GarageManage {
 public:
  static constexpr int GarageCount = 6;
  static std::array<int, GarageCount> gargeManageLuckState;  // index = garage id - 1; 1 = unlocked
  static int currentGarageID;                                // 1..6

  static void Init();
  static void Reset();

  // The current garage's record in the garage table, or null before Init or when the
  // table has none. Looked up on every call, so a reloaded table never leaves it dangling.
  static const GarageStruct* CurrentGarage();
  // Makes garage the current one and saves its id; a null garage is refused (logged).
  static void SetCurrentGarage(const GarageStruct* garage);
  // The same for this run only, not saved (a choice on the command line or in a test).
  // False (and logged) when the garage is none.
  static bool UseGarageForThisRun(const GarageStruct* garage);

  static SceneType GetCurrentSceneType();
  // Nothing when there is no current garage.
  static std::optional<std::string> GetCurrentSceneName();

  static bool GetGarageLockState(int garageID);
  // Sets the flag to 1; saves all six only when state is true.
  static void SetGarageLockState(int garageID, bool state);
  static void SaveData();

  static std::string LockStateKey(int garageID) { return "GARGEMANAGELUCKSTATE_" + std::to_string(garageID); }

 private:
  static bool hasCurrentGarage;
};
