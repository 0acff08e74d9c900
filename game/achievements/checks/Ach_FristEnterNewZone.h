#pragma once
// The first visit to Seaport and to Mountain.
#include "achievements/AchievementCheck.h"
#include "achievements/AchievementManage.h"

class Ach_FristEnterNewZone : public AchievementCheck {
 public:
  void InitCheck() override;
};
