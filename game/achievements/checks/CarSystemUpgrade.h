#pragma once
// Power, Control and Brake upgrades bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"

class CarSystemUpgrade : public AchievementCheck {
 public:
  void InitAwake() override;

 private:
  void OnLevelUp(TechnologyPointType technologyPointType, int carID, int grade);
};
