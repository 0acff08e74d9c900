#pragma once
// The first time the car is airborne and upright.
#include "achievements/AchievementCheck.h"

class Ach_FristStayAir : public AchievementCheck {
 public:
  void Update() override;
};
