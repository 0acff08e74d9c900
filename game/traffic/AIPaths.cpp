/*
 * Searches the leave paths of the collected crossings for way points in a planar ring around a
 * position. CollectCrossings has to run first, and each crossing must have filled its own
 * leavePath. PointsInBand returns every match, while FindFixBrithPoint stops at the first one its
 * filter accepts; both use the same band and skip the same path ends.
 */
#include "traffic/AIPaths.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "traffic/AICrossing.h"
#include "traffic/AIPathPoints.h"

using namespace engine;

void AIPaths::CollectCrossings() {
  list_AICrossings.clear();
  for (AICrossing* c : gameObject().GetComponentsInChildren<AICrossing>()) list_AICrossings.emplace_back(c);
  // The search draws and wraps by this count, so it must change together with the list.
  length = static_cast<int>(list_AICrossings.size());
}

bool AIPaths::FindFixBrithPoint(AIPathPoints*& aiPathPoints, int& currentIndex, float minDistanceToPlayer,
                                float maxDistanceToPlayer, const vec3& playerPosition) const {
  // The empty filter accepts every point in the band.
  return FindFixBrithPoint(aiPathPoints, currentIndex, minDistanceToPlayer, maxDistanceToPlayer, playerPosition, {});
}

std::vector<AIPaths::Point> AIPaths::PointsInBand(float minDistanceToPlayer, float maxDistanceToPlayer,
                                                  const vec3& playerPosition) const {
  std::vector<Point> out;
  // Squared distances spare a root per point: 80..150 m becomes 6400..22500, and a point 60 m and
  // 80 m off along the axes gives 10000 and passes.
  const float min2 = minDistanceToPlayer * minDistanceToPlayer;
  const float max2 = maxDistanceToPlayer * maxDistanceToPlayer;
  for (const auto& crossingRef : list_AICrossings) {
    const AICrossing* crossing = crossingRef.get();
    if (!crossing) continue;
    for (const auto& ref : crossing->leavePath) {
      AIPathPoints* path = ref.get();
      if (!path) continue;
      // Ten points offer indices 0 to 5; a path of four or fewer offers none.
      for (int k = 0; k < path->pathPointCount - 4; ++k) {
        const vec3& p = path->list_PointPositions[k];
        const float dx = p.x - playerPosition.x, dz = p.z - playerPosition.z;
        const float d2 = dx * dx + dz * dz;
        if (min2 < d2 && d2 < max2) out.push_back({path, k});
      }
    }
  }
  return out;
}

bool AIPaths::FindFixBrithPoint(AIPathPoints*& aiPathPoints, int& currentIndex, float minDistanceToPlayer,
                                float maxDistanceToPlayer, const vec3& playerPosition, const PointFilter& usable) const {
  aiPathPoints = nullptr;
  currentIndex = -1;
  if (length <= 0) return false;
  const float min2 = minDistanceToPlayer * minDistanceToPlayer;
  const float max2 = maxDistanceToPlayer * maxDistanceToPlayer;
  int i = Random::Range(0, length);
  // n counts the crossings visited while i wraps, so each is tried once: with three crossings and
  // a start at 2, the order is 2, 0, 1.
  for (int n = 0; n < length; ++n, ++i) {
    if (i >= length) i = 0;
    AICrossing* crossing = list_AICrossings[i].get();
    if (!crossing) continue;
    for (const auto& ref : crossing->leavePath) {
      AIPathPoints* path = ref.get();
      if (!path) continue;
      for (int k = 0; k < path->pathPointCount - 4; ++k) {
        const vec3& p = path->list_PointPositions[k];
        float dx = p.x - playerPosition.x, dz = p.z - playerPosition.z;
        float d2 = dx * dx + dz * dz;
        // The filter comes last, so it runs only for points inside the band.
        if (min2 < d2 && d2 < max2 && (!usable || usable(*path, k))) {
          aiPathPoints = path;
          currentIndex = k;
          return true;
        }
      }
    }
  }
  return false;
}
