/*
 * Edits a lane path and answers position and direction queries on it. The path is two parallel
 * lists, point objects and stored positions, and each insertion or removal changes both and then
 * refreshes pathPointCount. Positions are read from the stored list but directions from the
 * objects, so points moved by hand need SyncPositions first and correctDir after it.
 */
#include "traffic/AIPathPoints.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

// The index must lie in 0..size, since insert does not check it; AddPathPoint clamps it and
// AppendPoint passes the count.
void AIPathPoints::InsertPoint(int index, GameObject& point, const vec3& position) {
  list_Points.insert(list_Points.begin() + index, Ref<Transform>(&point.transform()));
  list_PointPositions.insert(list_PointPositions.begin() + index, position);
  pathPointCount = static_cast<int>(list_Points.size());
}

void AIPathPoints::AddPathPoint(int indexPathPoint) {
  // With three points, a request for 9 appends at 3 and a request for -2 inserts at 0.
  int index = Mathf::Clamp(indexPathPoint, 0, pathPointCount);
  GameObject& point = GameObject::Create("Point", &transform());
  vec3 position = point.transform().position();
  if (index >= 1) {
    // The offset runs along the world x axis, whatever way the road heads. A point inserted at 0
    // has no predecessor and stays where it was created.
    position = list_PointPositions[index - 1] + vec3(10.f, 0.f, 0.f);
    point.transform().SetPosition(position);
  }
  InsertPoint(index, point, position);
}

void AIPathPoints::ReducePathPoint(int indexPathPoint) {
  if (indexPathPoint < 0 || indexPathPoint >= pathPointCount) return;
  // The object is destroyed before the erase, which drops the reference used to reach it.
  if (Transform* t = list_Points[indexPathPoint].get()) Destroy(&t->gameObject());
  list_Points.erase(list_Points.begin() + indexPathPoint);
  list_PointPositions.erase(list_PointPositions.begin() + indexPathPoint);
  pathPointCount = static_cast<int>(list_Points.size());
}

Transform& AIPathPoints::AppendPoint(const vec3& position) {
  GameObject& point = GameObject::Create("Point", &transform());
  point.transform().SetPosition(position);
  InsertPoint(pathPointCount, point, position);
  return point.transform();
}

void AIPathPoints::SyncPositions() {
  for (int i = 0; i < pathPointCount; ++i) {
    if (Transform* t = list_Points[i].get()) list_PointPositions[i] = t->position();
  }
}

void AIPathPoints::setPath() {
  if (pathPointCount < 2) return;
  char name[24];  // room for "Point_" and any int
  for (int i = 0; i < pathPointCount; ++i) {
    std::snprintf(name, sizeof name, "Point_%03d", i);
    if (Transform* t = list_Points[i].get()) t->gameObject().SetName(name);
  }
}

void AIPathPoints::correctDir() {
  if (pathPointCount < 2) return;
  auto face = [this](int i, const vec3& dir) {
    Transform* t = list_Points[i].get();
    if (!t) return;
    // A zero direction leaves the rotation as it is (LookRotation has nothing to look along).
    if (glm::length(dir) > Mathf::Epsilon) t->SetRotation(Quaternion::LookRotation(dir));
  };
  for (int i = 0; i + 1 < pathPointCount; ++i) {
    face(i, Vector3::Normalize(list_PointPositions[i + 1] - list_PointPositions[i]));
  }
  int last = pathPointCount - 1;
  if (isAroundCircle) {
    face(last, Vector3::Normalize(list_PointPositions[0] - list_PointPositions[last]));
  } else {
    // An open path's last point has no next one, so it copies its neighbour's direction. This must
    // follow the loop, which has just turned that neighbour.
    face(last, PointForward(last - 1));
  }
}

vec3 AIPathPoints::PointRight(int index) const {
  if (index < 0 || index >= pathPointCount) return vec3(0.f);
  Transform* t = list_Points[index].get();
  if (!t) return vec3(0.f);
  vec3 r = t->right();
  // Dropping the height keeps lane offsets level, and normalising restores full length: (0.6, 0.8,
  // 0) becomes (1, 0, 0).
  r.y = 0.f;
  return Vector3::Normalize(r);
}

vec3 AIPathPoints::PointForward(int index) const {
  if (index < 0 || index >= pathPointCount) return vec3(0.f);
  Transform* t = list_Points[index].get();
  return t ? t->forward() : vec3(0.f);
}

vec3 AIPathPoints::LanePosition(int index, float offset) const {
  if (index < 0 || index >= pathPointCount) {
    Debug::LogWarning("AIPathPoints: " + pathName + " has no point " + std::to_string(index) +
                      "; using the path's origin");
    return transform().position();
  }
  // With right (1, 0, 0), offset 2 moves x from 10 to 12 and offset -2 moves it to 8. If the point
  // object is gone, PointRight is zero and the road's middle is returned.
  return list_PointPositions[index] + offset * PointRight(index);
}

AIPathPoints::Overlay AIPathPoints::BuildOverlay() const {
  Overlay overlay;
  if (!isShowLine || pathPointCount < 2) return overlay;
  // Five points give four segments, or five on a loop, where the modulo below joins point 4 to
  // point 0.
  int segments = isAroundCircle ? pathPointCount : pathPointCount - 1;
  for (int i = 0; i < segments; ++i) {
    const vec3& from = list_PointPositions[i];
    const vec3& to = list_PointPositions[(i + 1) % pathPointCount];
    if (i < pathPointCount - 1) overlay.spheres.push_back(from);
    if (showWaypoint) overlay.lines.insert(overlay.lines.end(), {from, to});
    if (showWaypointDir) {
      vec3 half = PointRight(i) * (lineWidth * 0.5f);
      overlay.lines.insert(overlay.lines.end(), {from - half, from + half, from - half, to, from + half, to});
    }
  }
  return overlay;
}
