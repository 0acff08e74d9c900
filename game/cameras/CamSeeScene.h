#pragma once
// A fly-through along a path of points (the start of the Trial mini-game): the rig glides
// from point to point at about followSpeed metres per second, then hands back to the follow
// camera.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CamSeeScene : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> list_aimPoints;
  int nextIndex = 0, frontIndex = 0;
  float time = 0.f;             // 0..1 along the current segment
  float timeFollowSpeed = 1.f;  // segments per second
  float followSpeed = 15.f;     // metres per second
  float minTimeFollowSpeed = 0.5f, maxTimeFollowSpeed = 1.5f;
  // Where the path comes from (the Trial course's camera points); none keeps list_aimPoints.
  static inline std::function<std::vector<engine::Ref<engine::GameObject>>()> pathProvider;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Advance();
  void Finish();
};
