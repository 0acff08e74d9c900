/*
 * Counts a label up to a number with a named coroutine. A new setText stops the count in progress
 * and begins again from zero.
 */
#include "ui/effects/family/NumberAdd.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

void SpecialEffectNumberAdd::setText(int _showNumber) {
  showNumber = _showNumber;
  StopCoroutine(kRoutine);
  // An inactive object would not run the count, so the final number is shown directly.
  if (!isActiveAndEnabled()) {
    Show(showNumber);
    return;
  }
  StartCoroutine(kRoutine, NumberAdd());
}

void SpecialEffectNumberAdd::Show(int value) {
  if (engine::Label* l = lab_Number.get()) l->SetText("+ " + std::to_string(value));
}

engine::Coroutine SpecialEffectNumberAdd::NumberAdd() {
  float t = 0.f, sinceChange = kStepSeconds;  // the first frame shows a value at once
  const float speed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  while (t < 1.f) {
    const float dt = engine::Time::deltaTime();
    t += dt * speed;
    sinceChange += dt;
    if (sinceChange > kStepSeconds || t >= 1.f) {
      sinceChange = 0.f;
      Show(static_cast<int>(std::clamp(t, 0.f, 1.f) * static_cast<float>(showNumber)));
    }
    co_await engine::NextFrame{};
  }
  // Written from the integer itself, since the float product above can be off for numbers beyond
  // about 16.7 million.
  Show(showNumber);
}
