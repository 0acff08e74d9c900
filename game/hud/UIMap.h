#pragma once
// The full-screen map: the scene's picture with the car's marker where the car is (the
// mini-game car during a mini-game) and a marker on every box still standing. Opened from
// the small map with the drive paused; a tap anywhere or the back key resumes and closes it.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class TextureWidget;
}  // namespace engine

class UIMap : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnScreen;        // the tap area (the whole screen)
  engine::Ref<engine::Sprite> playerPoint;      // the car marker
  engine::Ref<engine::TextureWidget> picture;   // the scene's picture
  engine::Ref<engine::GameObject> boxMarkers;   // parent of the box markers
  float MapSize = 400.f;     // units, the picture's side
  float mapLength = 1600.f;  // metres the picture covers
  engine::vec2 offsetPosition{0.f};
  // The car the marker shows (the HUD's: the player's car, else the mini-game car).
  std::function<engine::GameObject*()> shownCar;

  // The marker's place for a car at world (x, z), in the picture's units from its centre.
  engine::vec2 MarkerPosition(float x, float z) const;
  void Show();
  void Hide();
  bool shown() const;
  // A tap or the back key: the drive resumes and the map closes.
  void Close();

  void Start() override;
  void HelpShowFront() override;
  void HelpHideFront() override;

 private:
  void PlaceBoxMarkers();
  void OnClick(engine::Button&);
  std::vector<engine::Ref<engine::Sprite>> markers_;
};
