#pragma once
// The white flash: it fades in with its show and switches itself off at once when the show
// has finished (no hide transition).
#include "ui/effects/transitions/TransitionHooks.h"

class UIEffectWhite : public UISpecialEffectUser {
 public:
  void HelpShowBack() override;
};
