#pragma once
// The first car bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"

class Ach_FristUnlockCar : public AchievementCheck {
 public:
  void InitAwake() override { PlayerCarEvents::RegisterOnSuccessPurchaseCarListener(this, &Ach_FristUnlockCar::OnPurchase); }

 protected:
  void RemoveListeners() override { PlayerCarEvents::UnRegisterOnSuccessPurchaseCarListener(this, &Ach_FristUnlockCar::OnPurchase); }

 private:
  void OnPurchase(int) { RecordAndLeave(AchievementDetectType::FirstUnlockCar); }
};
