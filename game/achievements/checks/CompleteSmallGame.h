#pragma once
// Distinct mini-game levels completed, per mini-game type (a level counts once).
#include "achievements/AchievementCheck.h"
#include "minigames/SmallGameEvents.h"

class CompleteSmallGame : public AchievementCheck {
 public:
  void InitAwake() override { SmallGameEvents::OnSmallGameComplete.Register(this, &CompleteSmallGame::OnComplete); }

 protected:
  void RemoveListeners() override { SmallGameEvents::OnSmallGameComplete.UnRegister(this, &CompleteSmallGame::OnComplete); }

 private:
  void OnComplete(SmallGameType type, int level);
};
