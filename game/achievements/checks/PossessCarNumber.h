/*
 * Adds one per purchase event, whichever car it names; a car gained without that event is not
 * counted from here.
 */
#pragma once
// Cars owned: one more with every car bought.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerCarEvents.h"
#include "achievements/AchievementStatisicsRecord.h"

class PossessCarNumber : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(PlayerCarEvents::OnSuccessPurchaseCar.Subscribe(this, &PossessCarNumber::OnPurchase));
  }

 private:
  void OnPurchase(int) { AchievementStatisicsRecord::AddPossessCarNumber(1); }
};
