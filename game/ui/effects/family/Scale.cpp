/*
 * Drives the local scale from one named coroutine that blends two scales through animationCurve.
 * StartEffect stops the running coroutine before starting another, so a restart replaces the run.
 */
#include "ui/effects/family/Scale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectScale::Start() {
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  if (OnAwake) StartEffect();
}

void SpecialEffectScale::StartEffect() {
  StopCoroutine(kRoutine);
  // Worked out again at each start so that a changed durationTime counts: 0.5 seconds gives 2
  // cycles a second.
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  StartCoroutine(kRoutine, ScaleEffect());
}

void SpecialEffectScale::StopEffect() {
  StopCoroutine(kRoutine);
  transform().SetLocalScale(toScale);
}

// The curve's value is the weight, not t itself: 0.25 gives three quarters of a and one quarter of
// b.
void SpecialEffectScale::Blend(const engine::vec3& a, const engine::vec3& b, float t) {
  const float c = animationCurve.Evaluate(t);
  transform().SetLocalScale(a * (1.f - c) + b * c);
}

engine::Coroutine SpecialEffectScale::ScaleEffect() {
  transform().SetLocalScale(fromScale);
  float t = 0.f;
  // The <= holds fromScale for at least one frame even when waitTime is 0.
  while (t <= waitTime) {
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  t = 0.f;
  switch (effectType) {
    case EffectType::Once:
      while (t <= 1.f) {
        t += engine::Time::deltaTime() * timeSpeed;
        Blend(fromScale, toScale, t);
        co_await engine::NextFrame{};
      }
      break;
    case EffectType::Loop:
      while (true) {
        t += engine::Time::deltaTime() * timeSpeed;
        if (t > 1.f) t = 0.f;
        Blend(toScale, fromScale, t);
        co_await engine::NextFrame{};
      }
    case EffectType::PingPang:
      while (true) {
        t += engine::Time::deltaTime() * timeSpeed;
        if (t <= 1.f) Blend(fromScale, toScale, t);
        else if (t <= 2.f) Blend(fromScale, toScale, 1.f - t);
        else t = 0.f;
        co_await engine::NextFrame{};
      }
  }
}
