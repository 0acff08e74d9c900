#include "achievements/checks/Ach_CompleteTutorial.h"


void Ach_CompleteTutorial::InitCheck() {
  // Bound once per scene: drop an older binding first so a click counts once.
  RemoveListeners();
  Listen(AchievementHooks::OnRatingScreenClick.Subscribe(this, &Ach_CompleteTutorial::OnClick));
}
