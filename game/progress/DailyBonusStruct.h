#pragma once
// One reward of the seven-day daily bonus cycle (the same fields as a daily gift).
#include "data/GameEnums.h"

struct DailyBonusStruct {
  int DailyBonusID = 1;  // day 1..7
  GiftType giftType = GiftType::Money;
  MoneyType moneyType = MoneyType::Gold;
  int moneyNum = 0;
  int carPointType = 1;  // car id
  int carPointNum = 1;
  TechnologyPointType technologyPointType = TechnologyPointType::Brake;
  int technologyPointNum = 1;
};
