#pragma once
// Top speed of the player car above 100 km/h.
#include "achievements/AchievementCheck.h"

class MaxSpeed : public AchievementCheck {
 public:
  void Update() override;
};
