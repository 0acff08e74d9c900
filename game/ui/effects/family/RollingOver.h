#pragma once
// Turns a card over about y: a quarter turn away, RollingOverOperation at the edge-on moment
// (where a subclass changes what the card shows), and a quarter turn back, in durationTime.
#include "engine/core/Coroutine.h"
#include "engine/core/Component.h"

class SpecialEffectRollingOver : public engine::Behaviour {
 public:
  float durationTime = 1.f;  // seconds for the whole turn

  void StartRollingOver();
  bool isRunning() const { return IsCoroutineRunning(kRoutine); }
  // What changes while the card is edge-on (nothing in the base).
  virtual void RollingOverOperation() {}

 private:
  static constexpr const char* kRoutine = "RollingOver";
  engine::Coroutine RollingOver();
  void SetTurn(float degrees);
};
