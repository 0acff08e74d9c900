#pragma once
// The car-point card of a gift that turns over into diamonds: at the edge-on moment its
// picture becomes the diamond pile and its label shows "X " and the number.
#include "engine/core/Object.h"
#include "ui/effects/family/RollingOver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SpecialEffectRollingOver_CarPoint : public SpecialEffectRollingOver {
 public:
  engine::Ref<engine::Label> labNumber;
  engine::Ref<engine::Sprite> sprTexture;
  int number = 0;

  void RollingOverOperation() override;
};
