/*
 * Creates the SceneSafetyNet object and fills it from the finished scene, which is only read.
 * Every road is walked twice, once from each end, so both directions of travel get spots that face
 * the way their lane runs.
 */
#include "scenes/SafetyNetLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "scenes/SceneRoadNetwork.h"
#include "world/SceneSafetyNet.h"

using engine::vec3;

namespace {
void AddLaneSpots(const RoadGraph& graph, const RoadEdge& edge, int fromNode, std::vector<SceneSafetyNet::RoadSpot>& out) {
  vec3 start, end;
  graph.LaneCentre(edge.id, fromNode, 0, start, end);
  const vec3 dir = graph.Direction(edge.id, fromNode);
  const float yaw = std::atan2(dir.x, dir.z) * engine::Mathf::Rad2Deg;
  const float length = glm::length(end - start);
  // The lane is cut into equal parts with a spot in the middle of each: 47 m gives 4 spots 11.75 m
  // apart, the first at 5.875 m. A lane under 10 m still gets one, halfway along.
  const int count = std::max(1, static_cast<int>(length / SafetyNetLayout::kSpotSpacing));
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    out.push_back({start + (end - start) * t + vec3(0.f, SafetyNetLayout::kSpotHeight, 0.f), yaw});
  }
}
}  // namespace

SceneSafetyNet& SafetyNetLayout::Build(const BuiltScene& scene) {
  auto& net = engine::GameObject::Create("SceneSafetyNet").AddComponent<SceneSafetyNet>();
  net.boundsMin = scene.boundsMin;
  net.boundsMax = scene.boundsMax;
  net.lowestGround = scene.lowestGround;
  for (const RoadEdge& edge : scene.graph.edges()) {
    AddLaneSpots(scene.graph, edge, edge.from, net.roadSpots);
    AddLaneSpots(scene.graph, edge, edge.to, net.roadSpots);
  }
  return net;
}
