#pragma once
// The HUD's small map panel: shows the scene's variant of the small map (circular, or the
// tilted rectangle), hands it the car being driven, and opens the full map when tapped
// (the drive pauses meanwhile).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
}
class CarControl;
class MiniMapCircle;
class MiniMapRect;

class UIPlaySmallMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnListener;  // the tap area
  engine::vec2 offsetPosition{0.f};         // world x, z at the picture's centre
  engine::Ref<MiniMapCircle> m_miniMapCircle;
  engine::Ref<MiniMapRect> m_miniMapRect;
  // The two variants' objects; the scene's picture says which one shows.
  engine::Ref<engine::GameObject> circleGroup, rectGroup;
  std::function<void()> openMap;            // the HUD's: pause and show the full map

  // The map follows this car from now on.
  void InitInfo(CarControl& car);
  // Takes the scene's picture (when the scene has one; else the map stays hidden).
  void TakeScenePicture();

  void Start() override;

 private:
  void OnClick(engine::Button&);
  void ShowVariant(bool rect);
  bool taken_ = false;  // the scene's picture was taken
};
