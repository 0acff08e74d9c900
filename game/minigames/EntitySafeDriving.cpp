/*
 * Switches the course on or off and, when target points are shown singly, restarts them at index
 * 0, which is point 1.
 */
#include "minigames/EntitySafeDriving.h"

#include "engine/core/GameObject.h"
#include "minigames/TrialPlayerPathPionts.h"

void EntitySafeDriving::setActiveEntity(bool state) {
  engine::GameObject* course = entityObject.get();
  if (course) course->SetActive(state);
  if (!state || !IsCloseTargetPoint) return;
  TrialPlayerPathPionts* targets = course ? course->GetComponentInChildren<TrialPlayerPathPionts>(true) : nullptr;
  if (targets) targets->OpenNextPathPoints(0);
}
