#pragma once
// The look of a car's lamps: lights the tail-lamp glass (its "_LightSwitch" and colour) when
// CarLights switches the tail lights on, and darkens it again when they go off. The glow
// objects under CarLights' children are shown and hidden by CarLights itself.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
}
class CarLights;

class CarLightsVisual : public engine::Behaviour {
 public:
  engine::Ref<CarLights> carLights;
  std::shared_ptr<engine::Material> mat_CarTailLights;

  // Sets the glass to lit (1) or dark (0).
  void Apply(int lightSwitch);
  int applied() const { return applied_; }

  void LateUpdate() override;

 private:
  int applied_ = -1;
};
