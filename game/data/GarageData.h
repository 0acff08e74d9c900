#pragma once
// The garage table ("GameData/GarageData", no header): line k is garage k + 1 with 8 cells:
// scene name, scene type number, position x, y, z, Euler angles x, y, z. A missing line
// leaves that garage absent; a cell that does not parse keeps its initial value. Both are
// logged.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/GarageStruct.h"

class GarageData {
 public:
  static constexpr std::string_view filePath = "GameData/GarageData";
  static constexpr int GarageCount = 6;
  static std::array<std::optional<GarageStruct>, GarageCount> Data_Garages;

  static void Init();
  static void LoadData(const std::optional<std::string>& text);
  static void Reset();

  // The garage, or null when garageID is outside 1..6 or the garage was not loaded.
  static const GarageStruct* GetGarageData(int garageID);

 private:
  static std::optional<GarageStruct> ParseLine(std::string_view line, int garageID);
};
