#pragma once
// Lays the traffic network of a driving scene from its road graph:
//   - one lane path (AIPathPoints) per road and direction of travel, on the right-hand
//     carriageway (traffic drives on the right); a road with one lane per direction gets a
//     single-lane path placed so that the cars' left-hand offset lands on the lane centre;
//   - a crossing (AICrossing) at every node: its leave paths are the paths leaving the node,
//     its entry volumes ("CrossingDetect" triggers) lie on the arriving carriageways, both in
//     the node's counter-clockwise road order, so entry k is paired with the way back out
//     along road k and the next entry's path is the right turn;
//   - traffic lights with stop-line volumes at crossroads (CrossWay) and T-junctions (ThreeWay);
//   - the navigation mesh of the road surfaces (strips and junction areas).
// Everything goes under one root object carrying the scene's AIPaths registry.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class RoadGraph;
class AICarManager;

struct TrafficNetworkSettings {
  float pointSpacing = 8.f;        // m between way points along a road
  float laneOffset = 1.75f;        // m, the traffic cars' lane offset magnitude
  float entryDistance = 26.f;      // m before the junction where a crossing's entry volume lies
  float entryDepth = 4.f;          // m, length of an entry volume along the road
  float stopLineDistance = 7.f;    // m before the junction where a red light's volume stands
  float stopLineDepth = 2.f;       // m
  bool lights = true;              // lights at crossroads and T-junctions
  bool navMesh = true;             // build the road navigation mesh
};

struct TrafficNetworkReport {
  int paths = 0;
  int crossings = 0;
  int entries = 0;
  int crossWays = 0;
  int threeWays = 0;
  int navPolygons = 0;
  double navBuildSeconds = 0.0;
  std::string navError;  // empty when the mesh was built (or not asked for)
};

class TrafficNetwork {
 public:
  // Builds the network under a new root object named "AIPaths" (child of parent, if given).
  static TrafficNetworkReport Build(const RoadGraph& graph, const TrafficNetworkSettings& settings = {},
                                    engine::Transform* parent = nullptr);
  // A driving scene's whole traffic: the network above plus the traffic manager with its
  // pool of cars. The driving-scene controller hands the manager the player's car
  // (AICarManager::setPlayerCar) once that car exists.
  static AICarManager& BuildSceneTraffic(const RoadGraph& graph, const TrafficNetworkSettings& settings = {},
                                         TrafficNetworkReport* report = nullptr);
  // Layer of the crossing entry and stop-line volumes: only traffic-car sensors (layer 2,
  // "Ignore Raycast") touch it, so car bodies and the player's car pass through unseen.
  static constexpr int kVolumeLayer = 17;
  static constexpr int kSensorLayer = 2;
  static void DefineVolumeLayer();
  // The traffic-car sensors react to cars, stop lines, crossings and whatever reacts to
  // them (treasure boxes), never to the walls and trees of the city or to each other: those
  // pairs are not made, so they cost no trigger test every step.
  static void DefineSensorLayer();
  // The walkable road surfaces of the graph (for the navigation mesh).
  static engine::NavMeshGeometry RoadSurface(const RoadGraph& graph);
};
