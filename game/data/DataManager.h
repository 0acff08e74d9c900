#pragma once
// Loads every data table once at start-up, in a fixed order: cars, daily gifts, paint
// colours, the owned cars (from the preference store), box points, achievements, garages.
namespace VantorData {

class DataManager {
 public:
  static void Init();
  // Empties every table (tests).
  static void Reset();
};

}  // namespace VantorData
