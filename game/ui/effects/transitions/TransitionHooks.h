#pragma once
// The base of every screen behaviour. SpecialEffectControl::SetActive calls the four hooks
// around a screen's transition:
//
//   HelpShowFront   the screen object was just switched on; no animation has run yet
//   HelpShowBack    the last show animation has finished (the screen is fully shown)
//   HelpHideFront   a hide was asked for; the screen is still visible
//   HelpHideBack    the last hide animation has finished and the object is switched off
//
// A screen that opens the next one from HelpHideBack thereby chains the two transitions.
#include <string>

#include "engine/core/Component.h"

class UISpecialEffectUser : public engine::Behaviour {
 public:
  // For the screens' own use (e.g. "shown for the first time").
  bool isShowState = false;
  bool isHideState = false;

  virtual void HelpShowFront() {}
  virtual void HelpShowBack() {}
  virtual void HelpHideFront() {}
  virtual void HelpHideBack() {}

  // The name scripts and logs use for the screen: the class name (UIMain, UIPause, ...).
  std::string screenName() const;
};
