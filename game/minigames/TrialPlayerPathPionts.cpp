/*
 * Opens one checkpoint at a time and fits out new ones as trigger volumes. OpenNextPathPoints
 * switches each live point by comparing its index with the one from OpenedIndexFor.
 */
#include "minigames/TrialPlayerPathPionts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "frame/NameTables.h"

int TrialPlayerPathPionts::OpenedIndexFor(int currentPathfPoints) const {
  if (pathPointCount <= 0) return -1;
  // With 5 points, 1 opens point 2, while 3 and anything above open point 4. With a single point
  // the upper limit is -1, so point 0 stays open.
  const int limited = std::max(std::min(currentPathfPoints, pathPointCount - 2), -1);
  return limited + 1;
}

void TrialPlayerPathPionts::OpenNextPathPoints(int currentPathfPoints) {
  const int open = OpenedIndexFor(currentPathfPoints);
  for (int i = 0; i < pathPointCount; ++i) {
    if (engine::GameObject* point = Point(i)) point->SetActive(i == open);
  }
}

void TrialPlayerPathPionts::DressNewPoint(engine::GameObject& point) {
  point.SetTag(TagManage::PlayerPathPoint);
  auto& box = point.AddComponent<engine::BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(engine::vec3(3.f, 1.f, 3.f));
}
