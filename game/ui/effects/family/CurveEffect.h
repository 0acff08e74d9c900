#pragma once
// The base of the curve-driven stand-alone effects (SpecialEffectScale, SpecialEffectShake):
// an easing curve over a cycle's time 0..1, the straight line unless the scene sets one.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

// How a curve-driven effect repeats: Once (one run, then it ends), Loop (runs again and
// again), PingPang (forwards, then back, then again).
enum class EffectType { Once = 1, Loop = 2, PingPang = 3 };

class SpecialEffect : public engine::Behaviour {
 public:
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
};
