#pragma once
// The first upgrade bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"

class Ach_FristUpgradeCar : public AchievementCheck {
 public:
  void InitAwake() override { PlayerCarEvents::RegisterOnSuccessLevelUpCarListener(this, &Ach_FristUpgradeCar::OnLevelUp); }

 protected:
  void RemoveListeners() override { PlayerCarEvents::UnRegisterOnSuccessLevelUpCarListener(this, &Ach_FristUpgradeCar::OnLevelUp); }

 private:
  void OnLevelUp(TechnologyPointType, int, int) { RecordAndLeave(AchievementDetectType::FirstUpgradeCar); }
};
