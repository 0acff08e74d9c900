#pragma once
// One gift drawn from a treasure box: money, one car point of one car, or one technology
// point of one upgrade system.
#include "data/GameEnums.h"

struct TreasureBoxGiftStruct {
  GiftType giftType = GiftType::Money;
  MoneyType moneyType = MoneyType::Gold;  // Money gifts only
  int moneyNum = 0;                       // Money gifts only: amount
  int carType = 0;                        // CarPoint gifts only: car id 1..8
  TechnologyPointType technologyPointType = TechnologyPointType::Brake;  // TechnologyPoint gifts only
};
