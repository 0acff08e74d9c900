#pragma once
// The Trial run's HUD panel: the time since the start, "1:15:500". The clock is the
// mini-game flow's (it stops while the game is paused; the finish line ends the run and
// records the time); the panel draws it after every frame's updates, and the mini-game
// HUD draws it once more when the run ends, so it reads the recorded time at that moment.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Label;
}

class UIPlayTrial : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Label> labTime;

  void Redraw();

  void OnEnable() override { Redraw(); }
  void LateUpdate() override { Redraw(); }
};
