#pragma once
// A burst of light points above a spot (a reward appearing): a ring (aperture) widens and
// fades while lightCount points spread out around a spot 150 units above the given point,
// then the points shrink and fly to endPosition; all hide at the end. Positions are in the
// effect's own space.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class SpecialEffectTreasure2D : public engine::Behaviour {
 public:
  engine::vec3 brithPosition{0.f};
  engine::vec3 endPosition{0.f};
  float circleRange = 50.f;  // units the points spread
  float minScale = 0.5f, maxScale = 2.f;
  float minAlpha = 0.4f, maxAlpha = 1.f;
  engine::Prefab lightPoint;  // one point; its copies are made when created
  engine::Ref<engine::GameObject> aperture;
  int lightCount = 20;
  std::vector<engine::Ref<engine::GameObject>> lightPoints;
  std::vector<engine::vec3> offsets;
  std::vector<float> scales;
  float timeSpread = 1.f;  // seconds of the spread
  float timeAlive = 5.f;   // seconds of the flight to the end
  float time = 5.f;        // 0..2 while running

  void startUpEffect(const engine::vec3& position);
  bool isRunning() const { return time < 2.f; }

  void Awake() override;
  void Update() override;

 private:
  void Spread(float a);
  void Gather(float a);
  void HideAll();
};
