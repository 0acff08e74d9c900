#pragma once
// A SafeDriving course: a stretch of road with target points to drive through and two
// lane paths on which traffic comes towards the car. With IsCloseTargetPoint the target
// points are shown one at a time, from point 1 at every run.
#include "minigames/SmallGameEntity.h"

class EntitySafeDriving : public SmallGameEntity {
 public:
  bool IsCloseTargetPoint = true;

  void setActiveEntity(bool state) override;
};
