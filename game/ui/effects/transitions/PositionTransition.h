#pragma once
// A transition that moves an object in its parent's space (interface units): a show runs
// from fromPosition to toPosition, a hide from toPosition on to goPosition, so a panel can
// slide in from one side and out to the other.
#include "engine/math/Mathf.h"
#include "ui/effects/transitions/Transition.h"

class UISpecialEffectPosition : public UISpecialEffect {
 public:
  engine::vec3 fromPosition{0.f};
  engine::vec3 toPosition{0.f};
  engine::vec3 goPosition{0.f};

 protected:
  void Apply(Value a, Value b, float w) override;
  Value InstantHideValue() const override { return Value::Back; }

 private:
  engine::vec3 ValueOf(Value v) const;
};
