/*
 * Subscribes to successful level-ups in InitAwake; the arguments are ignored, so an upgrade of
 * whatever kind or grade counts.
 */
#pragma once
// The first upgrade bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"

class Ach_FristUpgradeCar : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(PlayerCarEvents::OnSuccessLevelUpCar.Subscribe(this, &Ach_FristUpgradeCar::OnLevelUp));
  }

 private:
  void OnLevelUp(TechnologyPointType, int, int) { RecordAndLeave(AchievementDetectType::FirstUpgradeCar); }
};
