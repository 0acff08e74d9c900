/*
 * Listens from InitAwake on and ignores both event arguments, so a completion of whatever
 * mini-game type or level counts.
 */
#pragma once
// The first mini-game completed.
#include "achievements/AchievementCheck.h"
#include "minigames/SmallGameEvents.h"

class Ach_CompleteSmallGame : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(SmallGameEvents::OnSmallGameComplete.Subscribe(this, &Ach_CompleteSmallGame::OnComplete));
  }

 private:
  void OnComplete(SmallGameType, int) { RecordAndLeave(AchievementDetectType::FirstCompleteSmallGame); }
};
