#pragma once
// Bound to a button: asks the bridge for the interstitial.
#include "engine/core/Component.h"

class FullScreen_OnClick : public engine::Behaviour {
 public:
  void OnClick();
};
