#pragma once
// The scene's registry of crossings (and through them of every lane path). It finds birth
// points for new traffic cars: a way point in a planar distance band around the player.
#include <functional>
#include <vector>

#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

class AICrossing;
class AIPathPoints;

class AIPaths : public Singleton<AIPaths> {
 public:
  std::vector<engine::Ref<AICrossing>> list_AICrossings;
  int length = 0;

  // The first way point (from a random crossing on, path by path, point by point) whose
  // planar distance to playerPosition lies strictly inside (min, max) metres. The last
  // four points of a path are never offered, so a new car has four points ahead.
  bool FindFixBrithPoint(AIPathPoints*& aiPathPoints, int& currentIndex, float minDistanceToPlayer,
                         float maxDistanceToPlayer, const engine::vec3& playerPosition) const;
  // The same search, skipping points the filter refuses (a point another car stands on).
  using PointFilter = std::function<bool(const AIPathPoints& path, int index)>;
  bool FindFixBrithPoint(AIPathPoints*& aiPathPoints, int& currentIndex, float minDistanceToPlayer,
                         float maxDistanceToPlayer, const engine::vec3& playerPosition,
                         const PointFilter& usable) const;
  // Every point a birth may use (not the last four of a path) whose planar distance to
  // playerPosition lies strictly inside (min, max), crossing by crossing, path by path.
  struct Point {
    AIPathPoints* path = nullptr;
    int index = 0;
  };
  std::vector<Point> PointsInBand(float minDistanceToPlayer, float maxDistanceToPlayer,
                                  const engine::vec3& playerPosition) const;
  // Collects the crossings among the children (InitOnAwake does this).
  void CollectCrossings();

 protected:
  void InitOnAwake() override { CollectCrossings(); }
};
