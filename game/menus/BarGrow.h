#pragma once
// Animates a bar's width towards a target (the performance and upgrade bars): eases over
// about a quarter of a second, so a change is seen growing or shrinking.
#include "engine/core/Component.h"

class BarGrow : public engine::Behaviour {
 public:
  float targetWidth = 0.f;  // units
  float speed = 12.f;       // share of the gap closed per second

  // Sets the target; instant jumps there at once.
  void SetTarget(float width, bool instant = false);
  void Update() override;
};
