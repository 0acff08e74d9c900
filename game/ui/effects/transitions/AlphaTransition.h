#pragma once
// A transition that fades a widget (or, on an object with no widget, a panel and all it
// draws): shows from fromAlpha to toAlpha, hides from toAlpha back to fromAlpha.
#include "engine/core/Object.h"
#include "ui/effects/transitions/Transition.h"

namespace engine {
class Panel;
class Widget;
}  // namespace engine

class UISpecialEffectAlpha : public UISpecialEffect {
 public:
  float fromAlpha = 0.f;  // 0..1
  float toAlpha = 1.f;    // 0..1
  // The widget on the same object, found when first needed.
  engine::Widget* widget();

 protected:
  void Apply(Value a, Value b, float w) override;

 private:
  float ValueOf(Value v) const { return v == Value::To ? toAlpha : fromAlpha; }
  engine::Ref<engine::Widget> widget_;
  engine::Ref<engine::Panel> panel_;
  bool looked_ = false;
};
