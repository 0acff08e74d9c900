#pragma once
// Events the achievement checks and the analytics listen to whose sources are built
// elsewhere: the Trial recovery of the mini-game car (the car's trigger handler raises
// OnTrialUseTrailer from UseTrailer) and the two buttons of the rating screen (the screen
// raises OnRatingScreenClick from its exit and rate buttons).
#include "engine/core/Event.h"

struct AchievementHooks {
  static inline engine::VoidEvent OnTrialUseTrailer;
  static inline engine::VoidEvent OnRatingScreenClick;
  static void Reset() {
    OnTrialUseTrailer.Clear();
    OnRatingScreenClick.Clear();
  }
};
