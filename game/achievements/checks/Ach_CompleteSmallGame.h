#pragma once
// The first mini-game completed.
#include "achievements/AchievementCheck.h"
#include "minigames/SmallGameEvents.h"

class Ach_CompleteSmallGame : public AchievementCheck {
 public:
  void InitAwake() override { SmallGameEvents::OnSmallGameComplete.Register(this, &Ach_CompleteSmallGame::OnComplete); }

 protected:
  void RemoveListeners() override { SmallGameEvents::OnSmallGameComplete.UnRegister(this, &Ach_CompleteSmallGame::OnComplete); }

 private:
  void OnComplete(SmallGameType, int) { RecordAndLeave(AchievementDetectType::FirstCompleteSmallGame); }
};
