/*
 * Draws random way points on one of two paths until one passes every test or the attempts run out.
 * Qualifies does the testing, with the physics queries last, after the plain arithmetic. A success
 * stores its index in lastCurrentIndex, which the next search refuses.
 */
#include "traffic/AISafeDriving.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "traffic/AIPathPoints.h"

using namespace engine;

bool AISafeDriving::Qualifies(const AIPathPoints& path, int index, float min, float max, const Transform& car) {
  const vec3& point = path.list_PointPositions[index];
  vec3 carPos = car.position();
  vec3 planar(point.x - carPos.x, 0.f, point.z - carPos.z);
  float d = glm::length(planar);
  if (!(min < d && d < max)) return false;
  // A positive dot product means less than 90 degrees off the car's heading; a point exactly abeam
  // is refused.
  if (Vector3::Dot(car.forward(), Vector3::Normalize(point - carPos)) <= 0.f) return false;
  if (index == lastCurrentIndex) return false;
  rayOrigin = vec3(point.x, 0.f, point.z);
  rayDirection = Vector3::up;
  // A sweep does not report what already overlaps its start, and a car standing on the
  // point does: the column counts as occupied if either finds something.
  if (!Physics::OverlapSphere(rayOrigin, kColumnRadius, detectLayer, QueryTriggerInteraction::Ignore).empty()) {
    return false;
  }
  RaycastHit hit;
  return !Physics::SphereCast(rayOrigin, kColumnRadius, rayDirection, hit, maxRayDistance, detectLayer,
                              QueryTriggerInteraction::Ignore);
}

bool AISafeDriving::FindFixBrithPoint(AIPathPoints*& aiPathPoints, int& currentIndex, float minDistanceToPlayer,
                                      float maxDistanceToPlayer, const Transform& car) {
  aiPathPoints = nullptr;
  currentIndex = -1;
  if (leavePath.size() < 2 || !leavePath[0] || !leavePath[1]) {
    Debug::LogWarning("AISafeDriving: " + gameObject().name() + " needs two paths; no birth point");
    return false;
  }
  // The second path is taken in about three of four searches.
  AIPathPoints* path = Random::value() <= 0.75f ? leavePath[1].get() : leavePath[0].get();
  // With two points or fewer the draw below would have an empty range.
  if (path->pathPointCount < 3) return false;
  int attempts = 0;
  while (true) {
    int index = Random::Range(0, path->pathPointCount - 2);
    // Ten points allow ten tested draws, and the eleventh gives up. Draws can repeat, so false
    // does not prove that no point qualifies.
    if (++attempts > path->pathPointCount) return false;
    if (!Qualifies(*path, index, minDistanceToPlayer, maxDistanceToPlayer, car)) continue;
    lastCurrentIndex = index;
    aiPathPoints = path;
    currentIndex = index;
    return true;
  }
}
