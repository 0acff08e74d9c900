#pragma once
// The hand-over of the player's car at the start of a driving scene. The scene start raises
// it once the car is placed and the cameras follow it; the traffic manager (and the driving
// HUD) take the car from here instead of asking the scene start for it.
#include "engine/core/Event.h"

class CarControl;

class PlayerCarHandOver {
 public:
  static inline engine::Event<CarControl&> OnPlayerCarHandOver;

  // Drops every listener.
  static void Reset() { OnPlayerCarHandOver.Clear(); }
};
