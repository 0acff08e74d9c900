#pragma once
// Rocks an object about z between two angles (a bell-like shake of a button). Once shakes
// for onceShakeTime seconds with a swing that fades to 0.4 of its size, then stands upright
// and ends; Loop (or PingPang) rocks without end. StopEffect and switching it off put it
// upright again.
#include "engine/core/Coroutine.h"
#include "ui/effects/family/CurveEffect.h"

class SpecialEffectShake : public SpecialEffect {
 public:
  float fromEulerAnglesZ = -10.f;  // degrees
  float toEulerAnglesZ = 10.f;     // degrees
  EffectType effectType = EffectType::Once;
  float durationTime = 0.5f;   // seconds per swing from one side to the other
  float onceShakeTime = 2.f;   // seconds a Once shake lasts
  bool OnAwake = true;
  float timeSpeed = 2.f;       // 1 / durationTime (set when it starts)

  void StartEffect();
  void StopEffect();
  bool isRunning() const { return IsCoroutineRunning(kRoutine); }

  void Start() override;
  void OnDisable() override;

 private:
  static constexpr const char* kRoutine = "ShakeEffect";
  engine::Coroutine ShakeEffect();
  void SetAngle(float degrees);
};
