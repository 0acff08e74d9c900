#pragma once
// On the overlay layer of a driving scene: plays the overlays other subsystems ask for
// through their events: water down the screen when a hydrant is knocked over, the white
// flash when the Trial's trailer puts the car back, the money burst when a mini-game's
// scoring box is hit.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"

class UIEffectHooks : public engine::Behaviour {
 public:
  void Awake() override;

 private:
  void OnWaterSplash();
  void OnTrailerUsed();
  void OnScoringBoxHit(engine::vec3 where);
  engine::Subscription onWater_, onTrailer_, onBoxHit_;
};
