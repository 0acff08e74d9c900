#pragma once
// The money burst (coins flying out when a Destruction box is hit): it hides itself as soon
// as its show has finished.
#include "ui/effects/transitions/TransitionHooks.h"

class UIEffectMoneyShow : public UISpecialEffectUser {
 public:
  void HelpShowBack() override;
};
