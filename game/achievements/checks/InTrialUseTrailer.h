/*
 * Adds one to the record each time OnTrialUseTrailer fires; the mode is not checked here, so the
 * hook must fire only in a Trial.
 */
#pragma once
// Trailer recoveries used in the Trial mini-game.
#include "achievements/AchievementCheck.h"
#include "achievements/AchievementHooks.h"
#include "achievements/AchievementStatisicsRecord.h"

class InTrialUseTrailer : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(AchievementHooks::OnTrialUseTrailer.Subscribe(this, &InTrialUseTrailer::OnUseTrailer));
  }

 private:
  void OnUseTrailer() { AchievementStatisicsRecord::AddInTrialUseTrailerNum(1); }
};
