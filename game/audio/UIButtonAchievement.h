#pragma once
// The sound of an achievement row's collect button: a click only while the row's reward
// waits to be collected (Unreceived); the other rows' buttons stay silent.
#include "engine/core/Component.h"

class UIButtonAchievement : public engine::Behaviour {
 public:
  int achievementID = 1;  // the row's achievement, 1-based

  void OnPress();
};
