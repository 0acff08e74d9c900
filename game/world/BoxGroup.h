#pragma once
// A stack of boxes: the car touching any box brings every box of the stack down; 20 s later,
// once the hit box lies at least safeDistance from the car (tested again every 10 s), the
// whole stack stands again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class BoxDetect;

class BoxGroup : public engine::Behaviour {
 public:
  std::vector<engine::Ref<BoxDetect>> group_Boxs;
  float safeDistance = 50.f;  // m
  engine::Ref<BoxDetect> currentDetectBox;
  engine::Ref<engine::GameObject> thisCollider;  // the car that hit the stack

  // Finds the boxes among the children, gives each its mass by name and records its origin.
  void GetBoxDetect();
  void DetectTriggerEnter(BoxDetect& detectBox, engine::GameObject& car);
  void recoveryOriginal();
  bool standing() const;
};
