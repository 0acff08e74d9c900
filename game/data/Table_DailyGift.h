#pragma once
// The daily-gift table: 7 small gifts (rows 1-7), 9 middle (8-16) and 7 large (17-23).
#include <string_view>
#include <vector>

#include "data/DailyGiftStruct.h"

namespace VantorData {

class Table_DailyGift {
 public:
  static constexpr std::string_view filePath = "GameData/DailyGiftData";
  static std::vector<DailyGiftStruct> Data_DailyGift;

  static void LoadData();
  static void Reset() { Data_DailyGift.clear(); }
  static const DailyGiftStruct* QueryRow(int rowIndex);
  static const std::vector<DailyGiftStruct>& QueryRowAll() { return Data_DailyGift; }
};

}  // namespace VantorData
