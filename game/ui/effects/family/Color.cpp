/*
 * Tints a widget with a coroutine that blends two colours by a cycle time t. Start prepares the
 * widget and the speed and may call StartEffect, which stops the named routine before starting it,
 * so a restart replaces the tint in progress.
 */
#include "ui/effects/family/Color.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

void SpecialEffectColor::Start() {
  if (!widget.get()) widget = GetComponent<engine::Widget>();
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  if (OnAwake && widget.get()) StartEffect();
}

void SpecialEffectColor::StartEffect() {
  if (!widget.get()) widget = GetComponent<engine::Widget>();
  if (!widget.get()) return;
  // Worked out again so that a durationTime changed since Start takes effect.
  timeSpeed = durationTime > 0.f ? 1.f / durationTime : 1e6f;
  StopCoroutine(kRoutine);
  StartCoroutine(kRoutine, ColorEffect());
}

void SpecialEffectColor::Set(const engine::vec4& a, const engine::vec4& b, float t) {
  if (engine::Widget* w = widget.get()) w->SetColor(a + std::clamp(t, 0.f, 1.f) * (b - a));
}

engine::Coroutine SpecialEffectColor::ColorEffect() {
  float t = 0.f;
  while (true) {
    t += engine::Time::deltaTime() * timeSpeed;
    switch (effectType) {
      case EffectType::Once:
        Set(fromColor, toColor, t);
        // The clamp in Set has already written the full toColor by now.
        if (t > 1.f) co_return;
        break;
      case EffectType::Loop:
        if (t > 1.f) t = 0.f;
        Set(fromColor, toColor, t);
        break;
      case EffectType::PingPang:
        // The way back swaps the colours: t = 1.25 is a quarter of the way from toColor to
        // fromColor.
        if (t <= 1.f) Set(fromColor, toColor, t);
        else if (t <= 2.f) Set(toColor, fromColor, t - 1.f);
        else t = 0.f;
        break;
    }
    co_await engine::NextFrame{};
  }
}
