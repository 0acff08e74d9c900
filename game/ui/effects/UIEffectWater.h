#pragma once
// Water running down the screen (after driving into the sea): waterdropCount drops of three
// looks, placed at random over the screen with random sizes; 0.3 s later they run down,
// shrink and fade, and each goes back to the pool when it is small, faint or off the bottom.
// Starting again while drops still run places all of them anew.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

struct WaterdropStruct {
  engine::Ref<engine::GameObject> waterdrop;
  engine::Ref<engine::Sprite> uiSprite;
  float originScale = 1.f;
  int type = 0;  // 0..2
};

class UIEffectWater : public engine::Behaviour {
 public:
  static constexpr float kRunDelay = 0.3f;  // seconds the drops rest before they run
  std::vector<WaterdropStruct> using_Waterdrops;
  std::vector<WaterdropStruct> usable_Waterdrops;
  int waterdropCount = 50;
  float originScale = 1.f;
  float dropSpeed = 100.f;   // units per second for a drop of scale 1
  float scaleSpeed = 10.f;   // share of the way to 0.3 per second
  float alphaSpeed = 10.f;   // share of the way to 0 per second
  float maxScale = 1.f, minScale = 0.f;
  engine::Ref<engine::Transform> tram_BottomLeft;  // the screen's lower left corner; drops live under it
  std::array<std::string, 3> sprName{"WaterDrop1", "WaterDrop2", "WaterDrop3"};

  void startUpEffect();
  bool running() const { return running_; }

  void Start() override;
  void Update() override;

 private:
  void MakeDrops();
  void Place(WaterdropStruct& drop, float w, float h);
  bool Run(WaterdropStruct& drop, float dt);
  bool running_ = false;
  bool made_ = false;
};
