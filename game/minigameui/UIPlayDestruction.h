#pragma once
// The Destruction run's HUD panel: the time left, counting down from the mini-game's
// limitTime, and "Total : score / requirement". The countdown itself is the mini-game
// flow's (it stops while the game is paused and ends the run at zero); the panel redraws
// its labels on even frame numbers only, and the mini-game HUD draws it once more when
// the run ends, so the last picture shows "0 : 00 : 000".
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Label;
}

class UIPlayDestruction : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Label> labTime;   // "{minutes} : {ss} : {mmm}"
  engine::Ref<engine::Label> labScore;  // "Total : n / requirement"

  // Draws both labels from the current run.
  void Redraw();

  void OnEnable() override { Redraw(); }
  void LateUpdate() override;
};
