#pragma once
// Gift table of a Yellow box: 9 gifts, 2 or 3 of them money, 70 % of the rest car points.
#include "boxes/TreasureBoxGiftTable.h"

struct YellowGiftData {
  static inline constexpr std::array<int, 2> MoneyCount = {2, 3};
  static const TreasureBoxGiftTable& Table() {
    static const TreasureBoxGiftTable table{
        9, MoneyCount, 0.7f, 0.3f, GiftTableCommon::MoneyTypes, {1000, 1200, 1400, 1600, 50},
        GiftTableCommon::MoneyProbability, {0.1f, 0.1f, 0.125f, 0.15f, 0.15f, 0.15f, 0.125f, 0.1f},
        GiftTableCommon::TechnologyPointProbability};
    return table;
  }
};
