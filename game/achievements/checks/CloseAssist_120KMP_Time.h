#pragma once
// Longest continuous time at 120 km/h or more with every driving assist off.
#include "achievements/AchievementCheck.h"

class CloseAssist_120KMP_Time : public AchievementCheck {
 public:
  void Update() override;
  float continuousTime = 0.f;  // seconds
};
