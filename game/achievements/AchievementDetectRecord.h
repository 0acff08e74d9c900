#pragma once
// Records a one-off feat once: the registry is asked only while its achievement is open.
#include "data/GameEnums.h"

class AchievementDetectRecord {
 public:
  static void RecordAchievement(AchievementDetectType detectType);
};
