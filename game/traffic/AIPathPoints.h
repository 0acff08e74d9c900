#pragma once
// A lane path: way points along the middle of a road, in driving order, as child objects.
// One path serves both lanes of its direction of travel: cars drive at a sideways offset
// from the points, positive to the right of the direction of travel, negative to the left.
// Each point faces the next one, so its right direction is the lane-offset axis.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class CarLaneType { DoubleLane = 1, SingleLane = 2 };

class AIPathPoints : public engine::Behaviour {
 public:
  std::string pathName = "AIPath_01";  // crossings order their leave paths by it
  int pathPointCount = 0;               // always the length of list_Points
  bool isShowLine = true;               // editing overlay switches
  bool showWaypoint = true;
  bool showWaypointDir = true;
  bool isAroundCircle = false;          // a loop (overlay and correctDir only; cars leave at the end)
  CarLaneType carLaneType = CarLaneType::DoubleLane;
  engine::vec4 lineColor{0.f, 0.f, 1.f, 1.f};
  float lineWidth = 4.f;                // m, width of the overlay's direction arrows
  std::vector<engine::Ref<engine::Transform>> list_Points;
  std::vector<engine::vec3> list_PointPositions;  // element i = world position of point i
  int addIndexPoint = 0;
  int reduceIndexPoint = 0;

  // --- editing tool ---
  void AddPathPoint(int indexPathPoint);
  void ReducePathPoint(int indexPathPoint);
  void setPath();
  void correctDir();
  // Takes a point placed by a generator (at the end of the list).
  engine::Transform& AppendPoint(const engine::vec3& position);
  // Re-reads the stored positions from the point objects (after moving points by hand).
  void SyncPositions();

  // Driving position of point i at lane offset d (m): position + d * right direction.
  engine::vec3 LanePosition(int index, float offset) const;
  engine::vec3 PointRight(int index) const;
  engine::vec3 PointForward(int index) const;

  // Editing overlay as line segments (pairs of points) and sphere centres; empty when
  // the overlay is off or the path has fewer than two points.
  struct Overlay {
    std::vector<engine::vec3> spheres;  // radius 1 m
    std::vector<engine::vec3> lines;    // two entries per segment
  };
  Overlay BuildOverlay() const;

 private:
  void InsertPoint(int index, engine::GameObject& point, const engine::vec3& position);
};
