/*
 * Holds the daily-gift rows in one list that LoadData replaces as a whole; a failed load leaves it
 * empty, so QueryRow returns null.
 */
#include "data/Table_DailyGift.h"

namespace VantorData {

std::vector<DailyGiftStruct> Table_DailyGift::Data_DailyGift;

void Table_DailyGift::LoadData() {
  Data_DailyGift = DataReader::LoadTable<DailyGiftStruct>(filePath).value_or(std::vector<DailyGiftStruct>{});
}

const DailyGiftStruct* Table_DailyGift::QueryRow(int rowIndex) {
  if (rowIndex < 1 || rowIndex > static_cast<int>(Data_DailyGift.size())) return nullptr;
  return &Data_DailyGift[rowIndex - 1];
}

}  // namespace VantorData
