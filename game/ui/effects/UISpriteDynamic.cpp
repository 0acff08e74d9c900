/*
 * Animates a sprite's size with coroutines. Both setters start from the current size and share one
 * routine, which writes through Widget's setters, since calling its own would start another
 * animation every frame.
 */
#include "ui/effects/UISpriteDynamic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

void UISpriteDynamic::SetWidth(float _width) {
  if (!isActiveAndEnabled()) {
    Widget::SetWidth(std::floor(_width));
    return;
  }
  StartCoroutine(DynamicWidth(_width, width()));
}

void UISpriteDynamic::SetHeight(float _height) {
  if (!isActiveAndEnabled()) {
    Widget::SetHeight(std::floor(_height));
    return;
  }
  StartCoroutine(DynamicHeight(_height, height()));
}

engine::Coroutine UISpriteDynamic::DynamicWidth(float _width, float originWidth) {
  return Dynamic(_width, originWidth, true);
}

engine::Coroutine UISpriteDynamic::DynamicHeight(float _height, float originHeight) {
  return Dynamic(_height, originHeight, false);
}

engine::Coroutine UISpriteDynamic::Dynamic(float target, float origin, bool width) {
  float t = 0.f;
  while (t <= 1.f) {
    // With a duration of zero or less, t passes 1 at once and the first write is the target.
    t += durationTime > 0.f ? engine::Time::deltaTime() / durationTime : 2.f;
    // Going from 10 to 20, t = 0.25 gives 12.5, written as 12.
    const float value = std::floor(origin + (target - origin) * std::clamp(t, 0.f, 1.f));
    if (width) Widget::SetWidth(value);
    else Widget::SetHeight(value);
    co_await engine::NextFrame{};
  }
}
