#pragma once
// Scales an object between two scales: Once grows from fromScale to toScale (after waitTime
// seconds at fromScale) and ends; Loop runs from toScale to fromScale each cycle without end
// (a pulse); PingPang goes there and back, rests a cycle, and again. Starts by itself when
// OnAwake is set; StopEffect leaves the object at toScale.
#include "engine/core/Coroutine.h"
#include "engine/math/Mathf.h"
#include "ui/effects/family/CurveEffect.h"

class SpecialEffectScale : public SpecialEffect {
 public:
  engine::vec3 fromScale{0.f};
  engine::vec3 toScale{1.f};
  EffectType effectType = EffectType::Once;
  float durationTime = 0.5f;  // seconds per cycle
  float waitTime = 0.f;       // seconds at fromScale before it starts
  bool OnAwake = true;
  float timeSpeed = 2.f;      // cycles per second, 1 / durationTime (set when it starts)

  void StartEffect();
  // Starts after waitSeconds (sets waitTime).
  void StartEffectAfter(float waitSeconds) {
    waitTime = waitSeconds;
    StartEffect();
  }
  void StopEffect();
  bool isRunning() const { return IsCoroutineRunning(kRoutine); }

  void Start() override;

 private:
  static constexpr const char* kRoutine = "ScaleEffect";
  engine::Coroutine ScaleEffect();
  void Blend(const engine::vec3& a, const engine::vec3& b, float t);
};
