#pragma once
// What the player owns of one car: purchase state, upgrade grades and paint colour.

namespace VantorData {

struct UserCarStruct {
  int carID = 1;            // 1..8
  int systemGrade = 1;      // stored and loaded, not changed by the game
  int powerGrade = 1;       // 1..10
  int controlGrade = 1;     // 1..10
  int brakeGrade = 1;       // 1..10
  int carPaintColorID = 1;  // row of the car's colour table
  int purchaseState = 0;    // 1 = owned, 0 = not owned
};

}  // namespace VantorData
