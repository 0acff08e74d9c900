#pragma once
// One option of a lucky-draw wheel (a tile of the daily-gift wheel). The wheel finds its
// options among its children and numbers them; a tile says whether it takes part in the run
// and how it looks in each state.
#include "engine/core/Component.h"

class SpecialEffectLuck : public engine::Behaviour {
 public:
  int optionIndexID = 0;  // its place on the wheel, from 0

  virtual void InitInfo() {}
  virtual void specialShow() {}     // the highlight runs over it
  virtual void recoveryNormal() {}  // back to normal
  virtual void checkedShow() {}     // the wheel stopped on it
  virtual void unableShow() {}      // not taking part
  virtual bool isAttendTurn() { return false; }
};
