/*
 * Connects a button's click and press events to the virtual handlers and runs the easing a derived
 * effect can ask for. Awake subscribes; RunEase starts the Easing coroutine unless one is running.
 * The time, direction and speed stay with the caller and are reached through the pointers in Ease,
 * so a change made there mid-run counts from the next frame.
 */
#include "ui/effects/UIButtonEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

void UIButtonEffect::Awake() {
  engine::Button* button = GetComponentInParent<engine::Button>();
  if (!button) return;
  click_ = button->onClick.Subscribe(this, &UIButtonEffect::OnButtonClick);
  press_ = button->onPress.Subscribe(this, &UIButtonEffect::OnButtonPress);
}

float UIButtonEffect::ResumePoint(float current, float start, float end) {
  if (start == end) return 0.f;
  // This also works for a falling value, as both differences change sign: from 2 to 1 with current
  // at 1.25, -0.75 / -1 gives 0.75. The clamp covers a value outside the range.
  return std::clamp((current - start) / (end - start), 0.f, 1.f);
}

int UIButtonEffect::MovingAxis(const engine::vec3& a, const engine::vec3& b) {
  for (int i = 0; i < 3; ++i) {
    if (a[i] != b[i]) return i;
  }
  return 0;
}

namespace {
constexpr const char* kEasing = "PressEase";
}

void UIButtonEffect::RunEase(const Ease& ease, std::function<void(float)> apply) {
  // Kept even if no routine starts below, so that OnDisable can clear the flag. When a routine is
  // already running, the new apply is dropped and the first one goes on being called.
  runningFlag_ = ease.isRunning;
  if (IsCoroutineRunning(kEasing) || !isActiveAndEnabled()) return;
  StartCoroutine(kEasing, Easing(ease, std::move(apply)));
}

// Both arguments are taken by value because the coroutine outlives the RunEase call; what the Ease
// pointers refer to must live as long as the routine.
engine::Coroutine UIButtonEffect::Easing(Ease ease, std::function<void(float)> apply) {
  *ease.isRunning = true;
  while (*ease.time <= 1.f) {
    *ease.time += engine::Time::deltaTime() * *ease.timeSpeed;
    // Time has already grown here, so the last pass goes past the end: 0.98 plus a step of 0.05
    // evaluates the curve at 1.03, or at -0.03 when released.
    apply(animationCurve.Evaluate(*ease.isPositive ? *ease.time : 1.f - *ease.time));
    co_await engine::NextFrame{};
  }
  *ease.isRunning = false;
}

void UIButtonEffect::OnDisable() {
  if (runningFlag_) *runningFlag_ = false;  // its routine stops with it
}
