#include "achievements/checks/Ach_CompleteTutorial.h"


void Ach_CompleteTutorial::InitCheck() {
  // Bound once per scene: drop an older binding first so a click counts once.
  AchievementHooks::OnRatingScreenClick.UnRegister(this, &Ach_CompleteTutorial::OnClick);
  AchievementHooks::OnRatingScreenClick.Register(this, &Ach_CompleteTutorial::OnClick);
}
