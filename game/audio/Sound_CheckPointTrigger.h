#pragma once
// A check point's chime: on the check point's trigger volume, plays UI_CheckPoint when the
// player's car drives in.
#include "engine/core/Component.h"

class Sound_CheckPointTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  float lastSound_ = -1.f;  // unscaled seconds
};
