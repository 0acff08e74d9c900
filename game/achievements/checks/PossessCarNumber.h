#pragma once
// Cars owned: one more with every car bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"
#include "achievements/AchievementStatisicsRecord.h"

class PossessCarNumber : public AchievementCheck {
 public:
  void InitAwake() override { PlayerCarEvents::RegisterOnSuccessPurchaseCarListener(this, &PossessCarNumber::OnPurchase); }

 protected:
  void RemoveListeners() override { PlayerCarEvents::UnRegisterOnSuccessPurchaseCarListener(this, &PossessCarNumber::OnPurchase); }

 private:
  void OnPurchase(int) { AchievementStatisicsRecord::AddPossessCarNumber(1); }
};
