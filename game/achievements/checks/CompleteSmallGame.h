#pragma once
// Distinct mini-game levels completed, per mini-game type (a level counts once).
#include "achievements/AchievementCheck.h"
#include "minigames/SmallGameEvents.h"

class CompleteSmallGame : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(SmallGameEvents::OnSmallGameComplete.Subscribe(this, &CompleteSmallGame::OnComplete));
  }

 private:
  void OnComplete(SmallGameType type, int level);
};
