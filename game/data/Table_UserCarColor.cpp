/*
 * Reads and changes the unlock strings directly in the preference store. There is no copy in
 * memory and no load step, so each query sees the latest recorded state. The overloads taking a
 * car id turn it into a name and call the name versions, where the work is done.
 */
#include "data/Table_UserCarColor.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "data/CarNames.h"

namespace VantorData {

// Checking the name first keeps an unknown car from getting a key of its own in the store.
bool Table_UserCarColor::KnownCar(std::string_view carName, const char* operation) {
  const auto& names = CarNames::CAR_NAME;
  if (std::find(names.begin(), names.end(), carName) != names.end()) return true;
  engine::Debug::LogWarning(std::string("Table_UserCarColor ") + operation + ": no car named \"" +
                            std::string(carName) + "\"");
  return false;
}

bool Table_UserCarColor::GetCarColorUnlockState(std::string_view carName, int printColorID) {
  if (!KnownCar(carName, "GetCarColorUnlockState") || printColorID < 1) return false;
  const std::string state = engine::PlayerPrefs::GetString(Key(carName), "1");
  // A colour past the end of the string is locked: with "101", colours 1 and 3 are unlocked,
  // colour 2 is '0' and colour 4 has no character.
  return static_cast<int>(state.size()) >= printColorID && state[printColorID - 1] != '0';
}

bool Table_UserCarColor::GetCarColorUnlockState(int carID, int printColorID) {
  if (carID < 1 || carID > static_cast<int>(CarNames::CAR_NAME.size())) return false;
  return GetCarColorUnlockState(CarNames::CAR_NAME[carID - 1], printColorID);
}

void Table_UserCarColor::RecordCarColorUnlockState(std::string_view carName, int printColorID) {
  if (!KnownCar(carName, "RecordCarColorUnlockState")) return;
  if (printColorID < 1 || printColorID > MAX_COLOR_COUNT) {
    engine::Debug::LogWarning("Table_UserCarColor RecordCarColorUnlockState: " + std::string(carName) + " colour " +
                              std::to_string(printColorID) + " is outside 1..25, nothing stored");
    return;
  }
  // The string grows only as far as needed. Unlocking colour 4 from "1" pads it to "1000" and then
  // sets the last character, giving "1001"; a longer string keeps its length and its other
  // colours.
  std::string state = engine::PlayerPrefs::GetString(Key(carName), "1");
  while (static_cast<int>(state.size()) < printColorID) state += '0';
  state[printColorID - 1] = '1';
  engine::PlayerPrefs::SetString(Key(carName), state);
}

void Table_UserCarColor::RecordCarColorUnlockState(int carID, int printColorID) {
  if (carID < 1 || carID > static_cast<int>(CarNames::CAR_NAME.size())) {
    engine::Debug::LogWarning("Table_UserCarColor RecordCarColorUnlockState: no car " + std::to_string(carID));
    return;
  }
  RecordCarColorUnlockState(CarNames::CAR_NAME[carID - 1], printColorID);
}

}  // namespace VantorData
