#pragma once
// Which paint colours of each car are unlocked, kept only in the preference store under
// "Color_" + car name: character n - 1 is '1' when colour n is unlocked, '0' when locked.
// A missing key reads as "1" (colour 1 unlocked, all others locked).
#include <string>
#include <string_view>

namespace VantorData {

class Table_UserCarColor {
 public:
  static constexpr int MAX_COLOR_COUNT = 25;  // highest paint colour id a car can have

  static bool GetCarColorUnlockState(std::string_view carName, int printColorID);
  static bool GetCarColorUnlockState(int carID, int printColorID);
  static void RecordCarColorUnlockState(std::string_view carName, int printColorID);
  static void RecordCarColorUnlockState(int carID, int printColorID);

  static std::string Key(std::string_view carName) { return "Color_" + std::string(carName); }

 private:
  static bool KnownCar(std::string_view carName, const char* operation);
};

}  // namespace VantorData
