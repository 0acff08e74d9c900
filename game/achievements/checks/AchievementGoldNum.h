/*
 * Reads the gold balance on every money change. The statistic keeps its maximum, so spending from
 * 1000 down to 400 leaves 1000 recorded.
 */
#pragma once
// The highest gold balance seen.
#include "achievements/AchievementCheck.h"
#include "progress/PlayerPossessData.h"
#include "achievements/AchievementStatisicsRecord.h"

class AchievementGoldNum : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(PlayerPossessData::OnMoneyChange.Subscribe(this, &AchievementGoldNum::OnMoneyChange));
  }

 private:
  void OnMoneyChange() { AchievementStatisicsRecord::SetAchievementGoldNum(PlayerPossessData::GetMoneyNum(MoneyType::Gold)); }
};
