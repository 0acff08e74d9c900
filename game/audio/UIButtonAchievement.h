#pragma once
// The sound of an achievement row's collect button: a click only while the row's reward
// waits to be collected (Unreceived); the other rows' buttons stay silent.
#include "audio/ButtonPressSound.h"

class UIButtonAchievement : public ButtonPressSound {
 public:
  int achievementID = 1;  // the row's achievement, 1-based

  void OnPress() override;
};
