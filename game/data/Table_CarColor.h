#pragma once
// The eight paint-colour tables, one per car, reached by car name or car id.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/CarColorStruct.h"

namespace VantorData {

class Table_CarColor {
 public:
  static constexpr std::array<std::string_view, 8> filePaths = {
      "GameData/Color_Lykan", "GameData/Color_RollsRoyce",  "GameData/Color_Hummer",  "GameData/Color_Dodge",
      "GameData/Color_GMC",   "GameData/Color_Lamborghini", "GameData/Color_Bentley", "GameData/Color_Porsche"};
  // The loaded lists, index = car id - 1 (empty for a missing table).
  static std::array<std::vector<CarColorStruct>, 8> Data_CarColors;
  static std::map<std::string, std::vector<CarColorStruct>*, std::less<>> map_CarColor;

  static void LoadData();
  static void Reset();

  // Row rowIndex (1-based) of the car's list; null for an unknown car or a row outside the list.
  static const CarColorStruct* QueryRow(std::string_view carName, int rowIndex);
  static const CarColorStruct* QueryRow(int carID, int rowIndex);
  // The car's whole list, or null for an unknown car.
  static const std::vector<CarColorStruct>* QueryRowAll(std::string_view carName);
  static const std::vector<CarColorStruct>* QueryRowAll(int carID);
};

}  // namespace VantorData
