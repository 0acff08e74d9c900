/*
 * Maps each state to a place and writes the straight blend: w = 0.25 is a quarter of the way from
 * a to b.
 */
#include "ui/effects/transitions/PositionTransition.h"

#include "engine/core/Transform.h"

engine::vec3 UISpecialEffectPosition::ValueOf(Value v) const {
  switch (v) {
    case Value::From: return fromPosition;
    case Value::To: return toPosition;
    case Value::Back: return goPosition;
  }
  return toPosition;
}

void UISpecialEffectPosition::Apply(Value a, Value b, float w) {
  transform().SetLocalPosition(ValueOf(a) * (1.f - w) + ValueOf(b) * w);
}
