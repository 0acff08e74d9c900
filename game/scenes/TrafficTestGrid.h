#pragma once
// "TrafficTestGrid": a 3 x 3 road grid with traffic and nothing else, for traffic tests and
// the traffic benchmark. The middle east-west road has two lanes per direction, the others
// one; the centre is a crossroads with lights, the edge middles are T-junctions with lights,
// the corners are bends. A stand-in player car (a box on the layer "PlayerCar") stands in the
// block beside the centre, and the traffic manager measures distances to it.
#include "scenes/RoadGraph.h"

#include "engine/math/Mathf.h"

class AICarManager;
namespace engine {
class GameObject;
}

class TrafficTestGrid {
 public:
  static constexpr const char* kSceneName = "TrafficTestGrid";
  static constexpr float kSpacing = 130.f;  // m between neighbouring nodes

  static RoadGraph Graph();
  // Builds the scene content into the scene being built (the registered builder calls it).
  static void Build();
  // The stand-in player car of the loaded grid (null when the grid is not loaded).
  static engine::GameObject* Player();
  // Places a stand-in player car (a kinematic box on the layer "PlayerCar") at `at` and
  // hands it to the traffic manager.
  static engine::GameObject& AddStandInPlayer(AICarManager& manager, const engine::vec3& at);
};
