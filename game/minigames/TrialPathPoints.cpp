/*
 * Keeps a path as three parallel lists of objects, positions and angles. Points come in through
 * InsertPoint and go out through ReducePathPoint; both change the three lists at the same index
 * and then take the count afresh. AppendPoint and AddPathPoint only choose the index and the pose.
 */
#include "minigames/TrialPathPoints.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::vec3;

// The index must lie in 0..count, as it is used unchecked as an iterator offset. Names are not
// shifted: inserting at 1 into a path of three gives a second "Point_1" until setPath renames
// them.
GameObject& TrialPathPoints::InsertPoint(int index, const vec3& position, const vec3& eulerAngles) {
  GameObject& point = GameObject::Create(PointPrefix() + std::to_string(index), &transform());
  point.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(eulerAngles));
  DressNewPoint(point);
  list_Points.insert(list_Points.begin() + index, engine::Ref<GameObject>(&point));
  list_PointPositions.insert(list_PointPositions.begin() + index, position);
  list_EulerAngles.insert(list_EulerAngles.begin() + index, eulerAngles);
  pathPointCount = static_cast<int>(list_Points.size());
  return point;
}

GameObject& TrialPathPoints::AppendPoint(const vec3& position, const vec3& eulerAngles) {
  return InsertPoint(pathPointCount, position, eulerAngles);
}

void TrialPathPoints::AddPathPoint(int indexPathPoint) {
  const int index = std::clamp(indexPathPoint, 0, pathPointCount);
  vec3 position = transform().position();
  vec3 euler(0.f);
  if (index >= 1) {
    // Index 2 places the new point 10 m along world x from the stored position of point 1, with
    // the same angles. Index 0 has no predecessor and uses this object's position, unrotated.
    position = list_PointPositions[index - 1] + vec3(10.f, 0.f, 0.f);
    euler = list_EulerAngles[index - 1];
  }
  InsertPoint(index, position, euler);
}

void TrialPathPoints::ReducePathPoint(int indexPathPoint) {
  if (indexPathPoint < 0 || indexPathPoint >= pathPointCount) return;
  // The object may be gone already; its entries are still erased so the lists stay aligned.
  if (GameObject* point = list_Points[indexPathPoint].get()) engine::Destroy(point);
  list_Points.erase(list_Points.begin() + indexPathPoint);
  list_PointPositions.erase(list_PointPositions.begin() + indexPathPoint);
  list_EulerAngles.erase(list_EulerAngles.begin() + indexPathPoint);
  pathPointCount = static_cast<int>(list_Points.size());
}

void TrialPathPoints::setPath() {
  if (pathPointCount < 2) return;
  for (int i = 0; i < pathPointCount; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%03d", PointPrefix(), i);
    if (GameObject* point = list_Points[i].get()) point->SetName(name);
  }
}

GameObject* TrialPathPoints::Point(int index) const {
  if (index < 0 || index >= static_cast<int>(list_Points.size())) return nullptr;
  return list_Points[index].get();
}

void TrialPathPoints::DressNewPoint(GameObject&) {}
