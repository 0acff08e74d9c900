#pragma once
// The first drift: the car skids for half a second without a break.
#include "achievements/AchievementCheck.h"

class Ach_FristDrift : public AchievementCheck {
 public:
  static constexpr float minDriftTime = 0.5f;  // seconds
  void Update() override;
  float driftTime = 0.f;
};
