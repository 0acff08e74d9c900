/*
 * Steers a car round a closed list of points by writing to its CarExtremeInputUI, never to the
 * body itself. LaneLoop makes the list from graph nodes, and Update turns position, heading and
 * speed into one wheel and one pedal value per call. The two share a rule: even points are road
 * middles, odd ones road ends.
 */
#include "scenes/RouteDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "input/CarExtremeInputUI.h"
#include "scenes/RoadGraph.h"

using engine::vec3;

std::vector<vec3> RouteDriver::LaneLoop(const RoadGraph& graph, const std::vector<int>& nodes) {
  std::vector<vec3> out;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const int a = nodes[i], b = nodes[(i + 1) % nodes.size()];
    for (int e : graph.node(a).edges) {
      if (graph.OtherEnd(e, a) != b) continue;
      vec3 start, end;
      graph.LaneCentre(e, a, 0, start, end);
      out.push_back(engine::Vector3::Lerp(start, end, 0.5f));
      // Points go in as pairs, so a node pair without a road between them doesn't upset the even
      // and odd order that Update reads.
      out.push_back(end);
    }
  }
  return out;
}

std::vector<vec3> RouteDriver::CityLoop(const RoadGraph& graph) {
  // Grid nodes are row * 5 + column: east along the avenue, then right, right, right.
  return LaneLoop(graph, {11, 12, 7, 6});
}

void RouteDriver::Update() {
  auto* input = GetComponent<CarExtremeInputUI>();
  auto* body = GetComponent<engine::Rigidbody>();
  if (!input || !body || points.empty()) return;
  const vec3 here = transform().position();
  // nextPoint isn't range-checked, so reset it when points is replaced by a shorter list.
  vec3 target = points[nextPoint];
  if (glm::length(vec3(target.x - here.x, 0.f, target.z - here.z)) < reachDistance) {
    nextPoint = (nextPoint + 1) % static_cast<int>(points.size());
    if (nextPoint == 0) ++lapsDone;
    target = points[nextPoint];
  }
  const vec3 forward = transform().forward();
  const vec3 to = engine::Vector3::Normalize(vec3(target.x - here.x, 0.f, target.z - here.z));
  const float angle = engine::Vector3::SignedAngle(vec3(forward.x, 0.f, forward.z), to, engine::Vector3::up);
  // Full lock from 25 degrees off; 10 degrees gives 0.4.
  input->MoveToSteerWheel(engine::Mathf::Clamp(angle / 25.f, -1.f, 1.f));
  const float distance = glm::length(vec3(target.x - here.x, 0.f, target.z - here.z));
  // Braking for a road's end starts at 22 m by default; within 9 m the next target takes over and
  // the angle test below keeps the car slow.
  const bool corner = nextPoint % 2 == 1 && distance < cornerDistance;
  const float wanted = corner || std::fabs(angle) > 30.f ? cornerSpeed : cruiseSpeed;
  const float speed = engine::Vector3::Dot(body->velocity(), forward);
  // Between the two thresholds the car coasts, which stops the pedal flickering: at 13 m/s wanted
  // it pushes below 12.5 and brakes above 15.
  if (speed < wanted - 0.5f) {
    input->inputMotorTorque = 1.f;
  } else if (speed > wanted + 2.f) {
    input->inputMotorTorque = -1.f;  // the back pedal brakes while rolling forwards
  } else {
    input->inputMotorTorque = 0.f;
  }
}
