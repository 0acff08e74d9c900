#pragma once
// One daily gift (a row of "GameData/DailyGiftData").
#include <vector>

#include "data/DataReader.h"

namespace VantorData {

struct DailyGiftStruct {
  int DailyGiftID = 1;
  GiftType giftType = GiftType::Money;
  MoneyType moneyType = MoneyType::Gold;  // for Money gifts
  int moneyNum = 0;                       // for Money gifts
  int carPointType = 1;                   // car id whose points are paid, for CarPoint gifts
  int carPointNum = 1;
  TechnologyPointType technologyPointType = TechnologyPointType::Brake;  // for TechnologyPoint gifts
  int technologyPointNum = 1;

  static const std::vector<TableColumn<DailyGiftStruct>>& Columns();
};

}  // namespace VantorData
