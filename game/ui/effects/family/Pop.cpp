/*
 * Moves and scales an object between two poses and reports the end through callbacks. Every end
 * goes through Finish: stopPop only sets the flag and snaps the pose, and the running coroutine
 * sees the flag on its next pass and finishes.
 */
#include "ui/effects/family/Pop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectPop::Start() {
  if (!started_ && !isStopPop) Place(0.f);  // a pop started before this keeps its place
}

void SpecialEffectPop::Place(float t) {
  const float k = std::clamp(t, 0.f, 1.f);
  transform().SetLocalPosition(fromPosition + (toPosition - fromPosition) * k);
  transform().SetLocalScale(fromScale + (toScale - fromScale) * k);
}

void SpecialEffectPop::startPop(PopCallback _finishPop) {
  if (_finishPop) OnFinishPop.push_back(std::move(_finishPop));
  if (isStopPop) {
    Finish();
    return;
  }
  started_ = true;
  // Iterating over a copy lets a callback change OnStartPop without upsetting the loop.
  const auto starts = OnStartPop;
  for (const auto& call : starts) call(gameObject());
  if (!isActiveAndEnabled()) {  // nothing would run the pop: it ends at once
    stopPop();
    Finish();
    return;
  }
  StopCoroutine(kRoutine);
  StartCoroutine(kRoutine, PopEffect());
}

void SpecialEffectPop::stopPop() {
  if (isStopPop) return;
  isStopPop = true;
  Place(1.f);
}

void SpecialEffectPop::Finish() {
  isStopPop = true;
  Place(1.f);
  // The list is emptied before the calls, so a finish callback added by one of them is not lost to
  // the clearing.
  auto calls = std::move(OnFinishPop);
  OnFinishPop.clear();
  for (const auto& call : calls) call(gameObject());
}

engine::Coroutine SpecialEffectPop::PopEffect() {
  while (!isStopPop && time <= 1.f) {
    time += durationTime > 0.f ? engine::Time::deltaTime() / durationTime : 2.f;
    Place(time);
    co_await engine::NextFrame{};
  }
  Finish();
}
