#pragma once
// Pays one reward record into the wallet by its gift type. Daily bonuses, daily gifts and
// achievement rewards all carry the same reward fields. Returns false (nothing paid) for
// a gift type that is none of Money, CarPoint and TechnologyPoint.
#include "data/GameEnums.h"

struct GiftPayout {
  GiftType giftType = GiftType::Money;
  MoneyType moneyType = MoneyType::Gold;
  int moneyNum = 0;
  int carType = 0;  // car id 1..8
  int carPoints = 0;
  TechnologyPointType technologyPointType = TechnologyPointType::Power;
  int technologyPoints = 0;

  bool Pay() const;
};
