#pragma once
// Counts a label up to a reward: "+ 0" ... "+ showNumber" over durationTime, changing at most
// every 0.1 s so the digits stay readable.
#include "engine/core/Coroutine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class SpecialEffectNumberAdd : public engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.1f;
  engine::Ref<engine::Label> lab_Number;
  int showNumber = 0;
  float durationTime = 0.5f;  // seconds

  void setText(int _showNumber);
  bool isRunning() const { return IsCoroutineRunning(kRoutine); }

 private:
  static constexpr const char* kRoutine = "NumberAdd";
  engine::Coroutine NumberAdd();
  void Show(int value);
};
