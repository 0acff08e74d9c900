#pragma once
// The sound of a box slot's button on the box screen: a click only when the slot holds a
// box (an empty slot's button stays silent).
#include "audio/ButtonPressSound.h"

class Sound_UIButtonTreasureBoxSelect : public ButtonPressSound {
 public:
  int treasureBoxIndex = 1;  // the slot, 1..TreasureBoxManage::Length

  void OnPress() override;
};
