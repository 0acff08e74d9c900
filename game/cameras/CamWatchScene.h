#pragma once
// Eases the rig towards a fixed viewpoint (the scene tutorial's views).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CamWatchScene : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> watchPosition;  // the viewpoint object
  float followSpeed = 0.2f;                       // share of the gap closed per second

  void LateUpdate() override;
};
