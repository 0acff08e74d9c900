#pragma once
// Trailer recoveries used in the Trial mini-game.
#include "achievements/AchievementCheck.h"
#include "achievements/AchievementHooks.h"
#include "achievements/AchievementStatisicsRecord.h"

class InTrialUseTrailer : public AchievementCheck {
 public:
  void InitAwake() override { AchievementHooks::OnTrialUseTrailer.Register(this, &InTrialUseTrailer::OnUseTrailer); }

 protected:
  void RemoveListeners() override { AchievementHooks::OnTrialUseTrailer.UnRegister(this, &InTrialUseTrailer::OnUseTrailer); }

 private:
  void OnUseTrailer() { AchievementStatisicsRecord::AddInTrialUseTrailerNum(1); }
};
