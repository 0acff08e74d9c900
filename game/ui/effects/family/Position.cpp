/*
 * Slides an object between two local positions. OnEnable rests it at the end position; StartEffect
 * puts it at the start and replaces any slide in progress.
 */
#include "ui/effects/family/Position.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectPosition::OnEnable() { transform().SetLocalPosition(toPosition); }

void SpecialEffectPosition::StartEffect() {
  StopCoroutine(kRoutine);
  transform().SetLocalPosition(fromPosition);
  if (!isActiveAndEnabled()) return;
  StartCoroutine(kRoutine, PositionEffect());
}

engine::Coroutine SpecialEffectPosition::PositionEffect() {
  // StartEffect has already placed the object, so it waits at fromPosition.
  if (waitTime > 0.f) co_await engine::WaitForSeconds{waitTime};
  float t = 0.f;
  while (t < 1.f) {
    // Capping t at 1 makes the last write use the full distance.
    t = durationTime > 0.f ? std::min(1.f, t + engine::Time::deltaTime() / durationTime) : 1.f;
    transform().SetLocalPosition(fromPosition + (toPosition - fromPosition) * t);
    if (t < 1.f) co_await engine::NextFrame{};
  }
}
