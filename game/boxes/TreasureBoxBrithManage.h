#pragma once
// Which box stands at which box point of the three driving scenes today. Each point has a
// top grade; the grade actually standing there is drawn again at the first start-up of
// every game day, and a collected box stays gone until that redraw. Grades and collected
// states are saved per point.
#include <span>
#include <string>
#include <vector>

#include "data/TreasureBoxPointsData.h"

class TreasureBoxBrithManage {
 public:
  // Index = pointID - 1.
  static inline std::vector<TreasureBoxGrade> city_TreasureBoxsGrade;
  static inline std::vector<int> city_TreasureBoxsState;  // 0 = box present, 1 = collected today
  static inline std::vector<TreasureBoxGrade> seaport_TreasureBoxsGrade;
  static inline std::vector<int> seaport_TreasureBoxsState;
  static inline std::vector<TreasureBoxGrade> mountain_TreasureBoxsGrade;
  static inline std::vector<int> mountain_TreasureBoxsState;

  // Start-up step 7, after the tables, the clock and the box inventory.
  static void Init();
  static void ProduceNewData();
  static void ProduceNewDataSingle(int count, std::span<const TreasureBoxPointStruct> treasureBoxPointStructs,
                                   std::vector<TreasureBoxGrade>& treasureBoxsGrade, std::vector<int>& treasureBoxsState);
  static void SaveData();
  // Marks the point of the current driving scene collected and saves that one key.
  static void SetTreasureBoxsState(int pointID);

  // The arrays and points of one driving scene (nullptr arrays for another scene type).
  struct SceneBoxes {
    std::vector<TreasureBoxGrade>* grades = nullptr;
    std::vector<int>* states = nullptr;
    std::span<const TreasureBoxPointStruct> points;
    std::string keyPrefix;  // "CITY", "SEAPORT" or "MOUNTAIN"
  };
  static SceneBoxes ForScene(SceneType sceneType);

  static void Reset();

 private:
  static void LoadScene(const SceneBoxes& scene);
};
