#pragma once
// Drives a car along a loop of points by itself, through the car's own input behaviour, as a
// player holding the keys would: steers towards the next point, holds a cruising speed and
// slows for the corners. Benchmarks, screenshots and tests use it for repeatable drives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

class RoadGraph;

class RouteDriver : public engine::Behaviour {
 public:
  std::vector<engine::vec3> points;  // the loop, in driving order
  float cruiseSpeed = 13.f;          // m/s on the straights
  float cornerSpeed = 7.f;           // m/s within cornerDistance of a corner
  float cornerDistance = 22.f;       // metres
  float reachDistance = 9.f;         // metres: a point counts as passed
  int nextPoint = 0;
  int lapsDone = 0;

  // The right-hand-lane loop round the nodes (in order, each joined to the next by a road).
  static std::vector<engine::vec3> LaneLoop(const RoadGraph& graph, const std::vector<int>& nodes);
  // The City's benchmark loop: round the blocks south-west of downtown, right turns only.
  static std::vector<engine::vec3> CityLoop(const RoadGraph& graph);

  void Update() override;
};
