#pragma once
// Tints a widget from one colour to another, linearly: Once (there, and it ends), Loop
// (there, jump back, again) or PingPang (there and back, again). Starts by itself when
// OnAwake is set and the object has a widget; StartEffect restarts it.
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "ui/effects/family/CurveEffect.h"

namespace engine {
class Widget;
}

class SpecialEffectColor : public engine::Behaviour {
 public:
  engine::vec4 fromColor{1.f};
  engine::vec4 toColor{1.f};
  EffectType effectType = EffectType::Once;
  float durationTime = 0.5f;  // seconds per cycle
  bool OnAwake = true;
  engine::Ref<engine::Widget> widget;  // the widget on the same object unless set
  float timeSpeed = 2.f;

  void StartEffect();
  void Start() override;

 private:
  static constexpr const char* kRoutine = "ColorEffect";
  engine::Coroutine ColorEffect();
  void Set(const engine::vec4& a, const engine::vec4& b, float t);
};
