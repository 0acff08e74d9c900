#pragma once
// Freezes a button's tint: when created it copies the normal tint into the hover, pressed
// and disabled tints, so the button never changes colour (one whose press effect is enough).
#include "engine/core/Component.h"

class KeepButtonColor : public engine::Behaviour {
 public:
  void Awake() override;
};
