#pragma once
// Gift table of a Red box: 12 gifts, 2 or 3 of them money, 70 % of the rest car points,
// with the two most expensive cars the likeliest.
#include "boxes/TreasureBoxGiftTable.h"

struct RedGiftData {
  static inline constexpr std::array<int, 2> MoneyCount = {2, 3};
  static const TreasureBoxGiftTable& Table() {
    static const TreasureBoxGiftTable table{
        12, MoneyCount, 0.7f, 0.3f, GiftTableCommon::MoneyTypes, {3000, 3200, 3400, 3600, 120},
        GiftTableCommon::MoneyProbability, {0.1f, 0.1f, 0.125f, 0.125f, 0.125f, 0.125f, 0.15f, 0.15f},
        GiftTableCommon::TechnologyPointProbability};
    return table;
  }
};
