#pragma once
// A Destruction course: a field of scoring boxes. Showing it stands every box up again,
// so every run begins with the whole field.
#include "minigames/SmallGameEntity.h"

class DestructionBoxs;

class EntityDestruction : public SmallGameEntity {
 public:
  engine::Ref<DestructionBoxs> m_destructionBoxs;

  void setActiveEntity(bool state) override;
};
