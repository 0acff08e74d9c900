#pragma once
// The box points of the three driving scenes ("GameData/TreasureBoxPoints_City", ...).
// A file starts with the number N of points; lines 1..N hold grade, x, y, z, group. A point
// line that does not parse (or names no grade 1..3) is logged and skipped, and the count
// is the number of points read, so point ids always run 1..count without gaps.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TreasureBoxPointStruct.h"

class TreasureBoxPointsData {
 public:
  static constexpr std::string_view filePath_City = "GameData/TreasureBoxPoints_City";
  static constexpr std::string_view filePath_Seaport = "GameData/TreasureBoxPoints_Seaport";
  static constexpr std::string_view filePath_Mountain = "GameData/TreasureBoxPoints_Mountain";

  static int treasureBoxPoints_City_Number;
  static int treasureBoxPoints_Seaport_Number;
  static int treasureBoxPoints_Mountain_Number;
  static std::vector<TreasureBoxPointStruct> Data_TreasureBoxPoints_City;
  static std::vector<TreasureBoxPointStruct> Data_TreasureBoxPoints_Seaport;
  static std::vector<TreasureBoxPointStruct> Data_TreasureBoxPoints_Mountain;

  static void Init();
  static void LoadData(const std::optional<std::string>& city, const std::optional<std::string>& seaport,
                       const std::optional<std::string>& mountain);
  static void LoadDataSingle(std::vector<TreasureBoxPointStruct>& points, int& count,
                             const std::optional<std::string>& text, std::string_view fileName);
  static void Reset();

  static int GetTreasureBoxPoints_City_Number() { return treasureBoxPoints_City_Number; }
  static int GetTreasureBoxPoints_Seaport_Number() { return treasureBoxPoints_Seaport_Number; }
  static int GetTreasureBoxPoints_Mountain_Number() { return treasureBoxPoints_Mountain_Number; }
  static const std::vector<TreasureBoxPointStruct>& GetTreasureBoxPoints_CityData() {
    return Data_TreasureBoxPoints_City;
  }
  static const std::vector<TreasureBoxPointStruct>& GetTreasureBoxPoints_SeaportData() {
    return Data_TreasureBoxPoints_Seaport;
  }
  static const std::vector<TreasureBoxPointStruct>& GetTreasureBoxPoints_MountainData() {
    return Data_TreasureBoxPoints_Mountain;
  }

 private:
  static std::optional<TreasureBoxPointStruct> ParsePoint(std::string_view line);
};
