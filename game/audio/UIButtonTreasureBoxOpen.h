#pragma once
// The sound of the box screen's open button: a click only while the box in the opening
// slot is ready to open.
#include "audio/ButtonPressSound.h"

class UIButtonTreasureBoxOpen : public ButtonPressSound {
 public:
  void OnPress() override;
};
