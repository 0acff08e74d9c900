#pragma once
// The car's tail lights (lit while braking) and forward lights (the HUD's light button).
// The tail-light glass material reads "_LightSwitch" (1 lit, 0 dark); until the renderer
// binds a material, lightSwitch carries the value and onLightSwitch (if set) forwards it.
#include <functional>

#include "car/CarEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CarLights : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> carForwardLights;
  engine::Ref<engine::GameObject> carTailLights;
  CarLightState tailLightsState = CarLightState::OFF;
  CarLightState forwardLightsState = CarLightState::OFF;
  int lightSwitch = 0;  // the tail-light material's "_LightSwitch"
  std::function<void(int)> onLightSwitch;

  void OpenCarTailLights();
  void CloseCarTailLights();
  void OpenCarForwardLights();
  void CloseCarForwardLights();

  void OnEnable() override;

 private:
  void SetTailLights(bool on);
};
