#pragma once
// The HUD's small map panel: hands the car being driven to the scene's small map and opens
// the full map when tapped (the drive pauses meanwhile).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
}
class CarControl;
class MiniMapCircle;

class UIPlaySmallMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnListener;  // the tap area
  engine::vec2 offsetPosition{0.f};         // world x, z at the picture's centre
  engine::Ref<MiniMapCircle> m_miniMapCircle;
  std::function<void()> openMap;            // the HUD's: pause and show the full map

  // The map follows this car from now on.
  void InitInfo(CarControl& car);
  // Takes the scene's picture (when the scene has one; else the map stays hidden).
  void TakeScenePicture();

  void Start() override;

 private:
  void OnClick(engine::Button&);
};
