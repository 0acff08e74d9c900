#pragma once
// The splash of the car going into the sea, on the sea's water volume: plays UI_IntoSea
// when the player's car enters.
#include "engine/core/Component.h"

class Sound_IntoSea : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  float lastSound_ = -1.f;  // unscaled seconds
};
