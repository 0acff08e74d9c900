#pragma once
// Slides an object in: it rests at toPosition when switched on; StartEffect puts it at
// fromPosition, waits waitTime seconds and moves it linearly to toPosition over durationTime.
#include "engine/core/Coroutine.h"
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

class SpecialEffectPosition : public engine::Behaviour {
 public:
  engine::vec3 fromPosition{0.f};
  engine::vec3 toPosition{0.f};
  float durationTime = 1.f;  // seconds
  float waitTime = 0.f;      // seconds

  void StartEffect();
  // Starts after waitSeconds (sets waitTime).
  void StartEffectAfter(float waitSeconds) {
    waitTime = waitSeconds;
    StartEffect();
  }
  bool isRunning() const { return IsCoroutineRunning(kRoutine); }
  void OnEnable() override;

 private:
  static constexpr const char* kRoutine = "PositionEffect";
  engine::Coroutine PositionEffect();
};
