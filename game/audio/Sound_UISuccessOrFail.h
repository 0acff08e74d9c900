#pragma once
// The result sound of a mini-game's finish screen: when the screen is shown (enabled) it
// plays UI_Success if the last mini-game run was won, else UI_Fail. The sound player
// keeps the last run's outcome from the mini-game events (a run starts: not won; the run
// completes: won).
#include "engine/core/Component.h"

class Sound_UISuccessOrFail : public engine::Behaviour {
 public:
  void OnEnable() override;
};
