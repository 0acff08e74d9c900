#pragma once
// The sound of the box screen's open button: a click only while the box in the opening
// slot is ready to open.
#include "engine/core/Component.h"

class UIButtonTreasureBoxOpen : public engine::Behaviour {
 public:
  void OnPress();
};
