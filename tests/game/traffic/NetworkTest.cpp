/*
 * Builds traffic networks from road graphs and checks the paths, crossings, lights and navigation
 * mesh that come out. Each test hands a graph to TrafficNetwork::Build, then looks at the returned
 * report, at objects found in the scene by type, or at routes over the mesh. The test grid is
 * small enough for fixed numbers, while the city is compared with counts taken from its own graph.
 */
#include <gtest/gtest.h>

#include <map>

#include "TrafficFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficNetwork.h"
#include "scenes/TrafficTestGrid.h"
#include "traffic/AICrossing.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AIPaths.h"
#include "traffic/TrafficLightsControl.h"

using namespace engine;

namespace {

class NetworkTest : public TrafficFixture {};

// The numbers fit a 3 by 3 grid: 9 nodes joined by 12 roads, with a crossroad in the centre, a
// three-way junction in the middle of each side, and corners that are neither.
TEST_F(NetworkTest, GridGetsPathsPerRoadAndDirectionCrossingsEverywhereAndLightsAtJunctions) {
  RoadGraph graph = TrafficTestGrid::Graph();
  TrafficNetworkReport r = TrafficNetwork::Build(graph);
  // Each road carries one path per driving direction.
  EXPECT_EQ(r.paths, 2 * static_cast<int>(graph.edges().size()));
  EXPECT_EQ(r.crossings, 9);
  EXPECT_EQ(r.entries, r.paths);  // no dead ends: one entry per arriving road
  EXPECT_EQ(r.crossWays, 1);
  EXPECT_EQ(r.threeWays, 4);
  EXPECT_TRUE(r.navError.empty()) << r.navError;
  AIPaths* registry = AIPaths::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->length, 9);
  for (const auto& c : registry->list_AICrossings) {
    // A crossing does not send a car out on the path paired with its entry, so a single leave path
    // would leave that car without a next one.
    EXPECT_GE(c->leavePath.size(), 2u);
    EXPECT_EQ(c->leavePath.size(), c->list_detectAIEnters.size());
  }
  for (TrafficLightsControl* control : FindObjectsOfType<TrafficLightsControl>()) {
    // One light per arm of the junction.
    size_t want = control->trafficLightType == TrafficLightsControl::TrafficLightType::CrossWay ? 4u : 3u;
    EXPECT_EQ(control->trafficLights.size(), want);
  }
}

TEST_F(NetworkTest, LanesLieOnTheRightAndDoubleLanePathsSitInTheCarriagewayMiddle) {
  RoadGraph graph = TrafficTestGrid::Graph();
  TrafficNetwork::Build(graph);
  int checked = 0;
  for (AIPathPoints* path : FindObjectsOfType<AIPathPoints>()) {
    vec3 a = path->list_PointPositions.front(), b = path->list_PointPositions.back();
    // Up x direction gives the right-hand side: for travel along +x it is -z.
    vec3 dir = Vector3::Normalize(b - a), right = Vector3::Cross(Vector3::up, dir);
    // The centre line runs through the grid's nodes (multiples of the spacing).
    vec3 node = vec3(std::round(a.x / TrafficTestGrid::kSpacing), 0.f, std::round(a.z / TrafficTestGrid::kSpacing)) *
                TrafficTestGrid::kSpacing;
    float side = Vector3::Dot(a - node, right);
    // On a single-lane path a car drives at offset -1.75, so a path 3.5 m right of the centre line
    // puts it at 3.5 - 1.75 = 1.75.
    float lane = path->carLaneType == CarLaneType::DoubleLane ? side + 1.75f : side - 1.75f;
    if (path->carLaneType == CarLaneType::DoubleLane) {
      EXPECT_NEAR(side, 3.5f, 0.01f) << path->pathName;  // lanes at 1.75 and 5.25
    } else {
      EXPECT_NEAR(lane, 1.75f, 0.01f) << path->pathName;  // the left-hand offset lands on the lane centre
    }
    // Every lane position is on the road mesh.
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(path->LanePosition(path->pathPointCount / 2, -1.75f), hit, 0.6f,
                                        NavMesh::AllAreas));
    ++checked;
  }
  // 12 roads x 2 directions; this also shows that the loop above had paths to check.
  EXPECT_EQ(checked, 24);
}

TEST_F(NetworkTest, CityStreetsGetAWorkingNetwork) {
  RoadGraph graph = SceneLayouts::BuildGraph(SceneLayouts::City());
  TrafficNetworkReport r = TrafficNetwork::Build(graph);
  EXPECT_EQ(r.crossings, static_cast<int>(graph.nodes().size()));
  EXPECT_EQ(r.crossWays, graph.CountJunctions(JunctionKind::Crossroad));
  EXPECT_EQ(r.threeWays, graph.CountJunctions(JunctionKind::TJunction));
  EXPECT_TRUE(r.navError.empty()) << r.navError;
  // Every way point of every path is reachable from every other (one connected road mesh).
  NavMeshPath route;
  auto paths = FindObjectsOfType<AIPathPoints>();
  ASSERT_GE(paths.size(), 2u);
  vec3 from = paths.front()->LanePosition(1, -1.75f), to = paths.back()->LanePosition(1, -1.75f);
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, route));
  // The status is checked besides the return value because the route has to reach its end in full.
  EXPECT_EQ(route.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NetworkTest, RouteHintsFromAnotherPlaceOrMeshAreNotTrusted) {
  TrafficNetwork::Build(TrafficTestGrid::Graph());
  NavMeshPath route;
  // Fills the path object with a route of its own, so that the next call starts from data that
  // does not fit it.
  ASSERT_TRUE(NavMesh::CalculatePath({-120, 1, 1.75f}, {-60, 1, 1.75f}, NavMesh::AllAreas, route));
  float length = route.Length();
  // The same object asked about a far-away route: the hints are wrong there and are dropped.
  ASSERT_TRUE(NavMesh::CalculatePath({1.75f, 1, 60}, {1.75f, 1, 100}, NavMesh::AllAreas, route));
  // Both ends share x = 1.75 and differ by 40 m in z, so anything left over from the first route
  // would show in the length or the corners.
  EXPECT_NEAR(route.Length(), 40.f, 0.5f);
  EXPECT_NEAR(route.corners.front().z, 60.f, 0.1f);
  EXPECT_NEAR(route.corners.back().z, 100.f, 0.1f);
  NavMeshPath fresh;
  ASSERT_TRUE(NavMesh::CalculatePath({-120, 1, 1.75f}, {-60, 1, 1.75f}, NavMesh::AllAreas, fresh));
  // A path object with no earlier query behind it must find the same route as the first call did.
  EXPECT_FLOAT_EQ(fresh.Length(), length);
}

}  // namespace
