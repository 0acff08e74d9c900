#pragma once
// One treasure box in the player's inventory or opening slot. Grade None means
// the slot is empty.
#include "data/GameEnums.h"

struct TreasureBoxStruct {
  TreasureBoxStruct() = default;
  explicit TreasureBoxStruct(TreasureBoxGrade grade) : grade(grade) {}
  TreasureBoxGrade grade = TreasureBoxGrade::None;
};
