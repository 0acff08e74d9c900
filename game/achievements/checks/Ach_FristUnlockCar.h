/*
 * Subscribes to successful purchases in InitAwake; the event's argument is ignored, so whichever
 * car is bought counts.
 */
#pragma once
// The first car bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"

class Ach_FristUnlockCar : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(PlayerCarEvents::OnSuccessPurchaseCar.Subscribe(this, &Ach_FristUnlockCar::OnPurchase));
  }

 private:
  void OnPurchase(int) { RecordAndLeave(AchievementDetectType::FirstUnlockCar); }
};
