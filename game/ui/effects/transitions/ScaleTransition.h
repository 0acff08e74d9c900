#pragma once
// A transition that scales an object: shows from fromScale to toScale, hides from toScale
// back to fromScale (a pop-up that grows out of nothing and shrinks away).
#include "engine/math/Mathf.h"
#include "ui/effects/transitions/Transition.h"

class UISpecialEffectScale : public UISpecialEffect {
 public:
  engine::vec3 fromScale{0.f};
  engine::vec3 toScale{1.f};

 protected:
  void Apply(Value a, Value b, float w) override;

 private:
  const engine::vec3& ValueOf(Value v) const { return v == Value::To ? toScale : fromScale; }
};
