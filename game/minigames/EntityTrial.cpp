/*
 * Shows or hides the course object, with nothing to reset.
 */
#include "minigames/EntityTrial.h"

#include "engine/core/GameObject.h"

void EntityTrial::setActiveEntity(bool state) {
  if (engine::GameObject* course = entityObject.get()) course->SetActive(state);
}
