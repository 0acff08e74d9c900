#pragma once
// The checkpoints of a course in driving order. Point 0 is the start; every point is a
// trigger volume tagged "PlayerPathPoint" whose object stands kCheckpointHeight above the
// road, facing along the course, so a car put back there stands on the road facing the
// right way. Only the next checkpoint is shown and touchable, so they are taken in order.
#include "minigames/TrialPathPoints.h"

class TrialPlayerPathPionts : public TrialPathPoints {
 public:
  // m: a checkpoint object's height above the road (the car's put-back subtracts it).
  static constexpr float kCheckpointHeight = 15.f;
  bool IsShowDraw = true;  // the editing overlay (spheres of radius 2 at the points)

  // Hides every checkpoint and shows the one after currentPathfPoints, which is first
  // limited to at most count - 2 (the last point stays shown at the end); below -1 opens
  // point 0.
  void OpenNextPathPoints(int currentPathfPoints);
  // The index OpenNextPathPoints shows for a count of reached points (-1 for an empty path).
  int OpenedIndexFor(int currentPathfPoints) const;

 protected:
  const char* PointPrefix() const override { return "Point_"; }
  // A 3 x 1 x 3 trigger box, tagged as a checkpoint.
  void DressNewPoint(engine::GameObject& point) override;
};
