/*
 * Rocks the z angle from one named coroutine with two clocks: phase repeats through
 * animationCurve, while elapsed fades and ends a Once shake.
 */
#include "ui/effects/family/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kHalfPi = 1.5707963f;
}

void SpecialEffectShake::Start() {
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  if (OnAwake) StartEffect();
}

void SpecialEffectShake::StartEffect() {
  StopCoroutine(kRoutine);
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  StartCoroutine(kRoutine, ShakeEffect());
}

void SpecialEffectShake::StopEffect() {
  StopCoroutine(kRoutine);
  SetAngle(0.f);
}

void SpecialEffectShake::OnDisable() { SetAngle(0.f); }

// Replaces z alone, so the object's x and y angles are kept.
void SpecialEffectShake::SetAngle(float degrees) {
  engine::vec3 e = transform().localEulerAngles();
  e.z = degrees;
  transform().SetLocalEulerAngles(e);
}

engine::Coroutine SpecialEffectShake::ShakeEffect() {
  float phase = 0.f, elapsed = 0.f;
  const bool once = effectType == EffectType::Once;
  while (!once || elapsed < onceShakeTime) {
    const float dt = engine::Time::deltaTime();
    phase += dt * timeSpeed;
    // Keeps the fraction, so 1.2 carries on at 0.2 and the rhythm holds.
    if (phase > 1.f) phase -= std::floor(phase);
    const float c = animationCurve.Evaluate(phase);
    float angle = fromEulerAnglesZ * (1.f - c) + toEulerAnglesZ * c;
    if (once) {
      elapsed += dt;
      // The loop condition guarantees onceShakeTime is above 0 here.
      const float progress = std::min(elapsed / onceShakeTime, 1.f);
      // The factor falls from 1 to 0.4 along a cosine; halfway it is 0.4 + 0.6 * 0.71, about 0.82.
      angle *= 0.4f + 0.6f * std::cos(progress * kHalfPi);
    }
    SetAngle(angle);
    co_await engine::NextFrame{};
  }
  SetAngle(0.f);
}
