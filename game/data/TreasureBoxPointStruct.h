#pragma once
// One place in a driving scene where a treasure box can stand.
#include "data/GameEnums.h"
#include "engine/math/Mathf.h"

struct TreasureBoxPointStruct {
  int pointID = 0;                                              // 1-based position within its scene's list
  TreasureBoxGrade treasureBoxGrade = TreasureBoxGrade::Green;  // top grade of the point
  engine::vec3 position{0.f};                                   // metres, world space
  int groupID = 1;                                              // area the point belongs to
};
