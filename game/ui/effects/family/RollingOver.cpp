/*
 * Runs the turn as one named coroutine that sets the angle once a frame; a new start stops the old
 * turn first, and an inactive or disabled object gets no new one.
 */
#include "ui/effects/family/RollingOver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpecialEffectRollingOver::StartRollingOver() {
  StopCoroutine(kRoutine);
  if (!isActiveAndEnabled()) return;
  StartCoroutine(kRoutine, RollingOver());
}

void SpecialEffectRollingOver::SetTurn(float degrees) {
  transform().SetLocalRotation(engine::Quaternion::Euler(engine::vec3(0.f, degrees, 0.f)));
}

engine::Coroutine SpecialEffectRollingOver::RollingOver() {
  float t = 0.f;
  bool turned = false;
  const float speed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  while (t < 1.f) {
    t += engine::Time::deltaTime() * speed;
    if (t < 0.5f) {
      SetTurn(90.f * 2.f * t);
    } else {
      // The flag keeps the swap to a single call, even when a long frame jumps past 0.5.
      if (!turned) {
        turned = true;
        RollingOverOperation();
      }
      SetTurn(90.f * (1.f - std::min(1.f, 2.f * (t - 0.5f))));
    }
    co_await engine::NextFrame{};
  }
  SetTurn(0.f);
}
