#pragma once
// A Trial course: shown or hidden as a whole; its checkpoints follow the car's progress.
#include "minigames/SmallGameEntity.h"

class EntityTrial : public SmallGameEntity {
 public:
  void setActiveEntity(bool state) override;
};
