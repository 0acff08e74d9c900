#pragma once
// The first car bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarManage.h"

class Ach_FristUnlockCar : public AchievementCheck {
 public:
  void InitAwake() override { PlayerCarManage::RegisterOnSuccessPurchaseCarListener(this, &Ach_FristUnlockCar::OnPurchase); }

 protected:
  void RemoveListeners() override { PlayerCarManage::UnRegisterOnSuccessPurchaseCarListener(this, &Ach_FristUnlockCar::OnPurchase); }

 private:
  void OnPurchase(int) { RecordAndLeave(AchievementDetectType::FirstUnlockCar); }
};
