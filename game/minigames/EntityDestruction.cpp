/*
 * Switches the course on before standing its boxes up; hiding it leaves the boxes as they are.
 */
#include "minigames/EntityDestruction.h"

#include "engine/core/GameObject.h"
#include "minigames/DestructionBoxs.h"

void EntityDestruction::setActiveEntity(bool state) {
  if (engine::GameObject* course = entityObject.get()) course->SetActive(state);
  if (!state) return;
  if (DestructionBoxs* boxes = m_destructionBoxs.get()) boxes->ActivateAll();
}
