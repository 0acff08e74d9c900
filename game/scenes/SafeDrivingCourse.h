#pragma once
// The SafeDriving course: a stretch of the scene's roads through a list of junctions. The
// target gates weave across the lanes, into the far carriageway too, every 45 m; traffic
// is born on both carriageways and comes towards the car on each (against it on its
// own), so no lane stays free; a finish line closes the stretch.
#include <vector>

#include "engine/math/Mathf.h"
#include "minigames/SmallGameEntity.h"

namespace engine {
class GameObject;
}
class RoadGraph;

class SafeDrivingCourse {
 public:
  static constexpr float kTargetSpacing = 45.f;  // m between target gates
  // One step of the stretch: a point on the centre line, the direction of travel and the
  // road's half width there.
  struct Station {
    engine::vec3 centre{0.f};
    engine::vec3 forward{0.f, 0.f, 1.f};
    int lanesPerDirection = 1;
    float laneWidth = 3.5f;
  };
  // The centre line of the route every `spacing` metres (nodes in driving order).
  static std::vector<Station> Stations(const RoadGraph& graph, const std::vector<int>& route, float spacing);
  // Where the mini-game car starts: the outer lane, 6 m into the route.
  static void StartOf(const RoadGraph& graph, const std::vector<int>& route, engine::vec3& position, float& yaw);
  // Builds the course (in world space) into its root, which stands at the origin.
  static void Build(engine::GameObject& root, const RoadGraph& graph, const std::vector<int>& route);

 private:
  static void BuildTargets(engine::GameObject& root, SmallGameEntity& entity, const std::vector<Station>& stations);
  static void BuildOncomingTraffic(engine::GameObject& root, SmallGameEntity& entity,
                                   const std::vector<Station>& stations);
};
