#pragma once
// The tick of the daily-gift wheel: the wheel's turn effect calls OnDrawTurn at every step
// from one tile to the next (its OnDrawTurn event), so the ticks slow down with the wheel.
#include "engine/core/Component.h"

class UIDrawTurn : public engine::Behaviour {
 public:
  void OnDrawTurn();
};
