#pragma once
// The first collision of the player car with a traffic car.
#include "achievements/AchievementCheck.h"
#include "achievements/AchievementManage.h"

class Ach_InAccident : public AchievementCheck {
 public:
  void InitCheck() override;
};
