/*
 * Moves an object round a circle. Each frame's offset is taken from the position stored in Awake,
 * so rounding errors don't add up; at angle 0 it sits directly below that point.
 */
#include "ui/effects/family/Float.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void SpecialEffectFloat::Awake() { originPosition = transform().localPosition(); }

void SpecialEffectFloat::Update() {
  angle += engine::Time::deltaTime() * floatSpeed;
  if (angle > kTwoPi) angle = 0.f;
  transform().SetLocalPosition(originPosition -
                               engine::vec3(floatRange * std::sin(angle), floatRange * std::cos(angle), 0.f));
}
