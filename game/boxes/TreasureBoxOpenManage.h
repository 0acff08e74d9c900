#pragma once
// Opening a treasure box: draws the grade's gifts from its gift table, pays them into the
// wallet at once and keeps the list of the last draw for the open screen.
#include <span>
#include <vector>

#include "boxes/TreasureBoxGiftStruct.h"
#include "boxes/TreasureBoxGiftTable.h"

class TreasureBoxOpenManage {
 public:
  // Draws with the table of the grade (Green, Yellow or Red) and pays out. Other grades
  // log and draw nothing.
  static void OpenTreasureBox(TreasureBoxGrade treasureBoxGrade);
  // The diamond-bought box: 3 car points, then the payout. The caller takes the diamonds.
  static void OpenTreasureBoxPay();
  // The grade draw over one table; money gifts come first in the list.
  static void SetListTreasureBoxGifts(const TreasureBoxGiftTable& table);
  // Pays every gift of the list, in list order.
  static void GetTreasureBoxReward();
  static const std::vector<TreasureBoxGiftStruct>& GetListTreasureBoxGifts() { return list_TreasureBoxGifts; }
  static int GetTreasureBoxPayPrice();
  // The open screen's surplus exchange over the gifts it shows (the last draw), after the
  // last gift has popped in: for each car 1..8 and each car-point gift of that car in
  // list order, a car whose points reached their maximum has one maximum's worth
  // exchanged for diamonds. Per gift, the number its turned-over widget shows (the car's
  // exchange price), or 0 when the gift stays a car point.
  static std::vector<int> ExchangeSurplusCarPoints(const std::vector<TreasureBoxGiftStruct>& gifts);

  // Index of the entry whose running chance first exceeds a uniform r in [0, 1]. An r at
  // or above the total (only r = 1, or rounding) resolves to the last entry, so every
  // draw names a valid entry.
  static int WeightedPick(std::span<const float> probabilities);

  static void Reset() { list_TreasureBoxGifts.clear(); }

 private:
  static inline std::vector<TreasureBoxGiftStruct> list_TreasureBoxGifts;
};
