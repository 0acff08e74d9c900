#pragma once
// Gift table of a Green box: 5 gifts, 1 or 2 of them money, the rest split evenly between
// car points and technology points.
#include "boxes/TreasureBoxGiftTable.h"

struct GreenGiftData {
  static inline constexpr std::array<int, 2> MoneyCount = {1, 2};
  static const TreasureBoxGiftTable& Table() {
    static const TreasureBoxGiftTable table{
        5, MoneyCount, 0.5f, 0.5f, GiftTableCommon::MoneyTypes, {300, 400, 500, 600, 60},
        GiftTableCommon::MoneyProbability, {0.15f, 0.15f, 0.125f, 0.125f, 0.125f, 0.125f, 0.1f, 0.1f},
        GiftTableCommon::TechnologyPointProbability};
    return table;
  }
};
