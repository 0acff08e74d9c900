#pragma once
// The tutorial is complete when the player answers the rating screen it ends with.
#include "achievements/AchievementCheck.h"
#include "achievements/AchievementHooks.h"

class Ach_CompleteTutorial : public AchievementCheck {
 public:
  void InitCheck() override;

 private:
  void OnClick() { RecordAndLeave(AchievementDetectType::CompleteTeaching); }
};
