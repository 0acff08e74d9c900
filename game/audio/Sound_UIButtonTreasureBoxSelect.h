#pragma once
// The sound of a box slot's button on the box screen: a click only when the slot holds a
// box (an empty slot's button stays silent).
#include "engine/core/Component.h"

class Sound_UIButtonTreasureBoxSelect : public engine::Behaviour {
 public:
  int treasureBoxIndex = 1;  // the slot, 1..TreasureBoxManage::Length

  void OnPress();
};
