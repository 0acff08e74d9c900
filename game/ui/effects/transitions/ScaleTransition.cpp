/*
 * Writes the local scale as a linear blend of two states.
 */
#include "ui/effects/transitions/ScaleTransition.h"

#include "engine/core/Transform.h"

void UISpecialEffectScale::Apply(Value a, Value b, float w) {
  transform().SetLocalScale(ValueOf(a) * (1.f - w) + ValueOf(b) * w);
}
