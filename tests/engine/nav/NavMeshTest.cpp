/*
 * Builds navigation meshes from a small road layout, then checks route queries on them and an
 * agent driving along them. Queries go either to a NavMeshData directly or to the static NavMesh,
 * which answers from the current mesh; an enabled NavMeshSurface supplies that one. The agent
 * tests build on the same layout and advance simulated time, so their expected distances follow
 * from speed and acceleration.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// An L of two 8 m wide roads: west-east along z = 0 from x = 0 to 100, then north along
// x = 100 up to z = 100. A separate square island lies far away.
NavMeshGeometry LRoads(unsigned char northArea = 0) {
  NavMeshGeometry g;
  // The two roads share the edge z = 4 from x = 96 to 104, which is what connects them; the island
  // shares no edge with either.
  g.AddQuad({0, 0, -4}, {0, 0, 4}, {104, 0, 4}, {104, 0, -4});
  g.AddQuad({96, 0, 4}, {96, 0, 100}, {104, 0, 100}, {104, 0, 4}, northArea);
  g.AddQuad({300, 0, 300}, {300, 0, 320}, {320, 0, 320}, {320, 0, 300});
  return g;
}

class NavMeshTest : public vtest::EngineTest {
 protected:
  void TearDown() override {
    // The current mesh is static state. Left in place, it would answer the query that a later test
    // expects to fail for want of a mesh.
    NavMesh::Clear();
    vtest::EngineTest::TearDown();
  }
};

TEST_F(NavMeshTest, RouteAroundACornerTurnsAtTheCornerAndEndsAtTheTarget) {
  NavMeshData data;
  auto result = data.Build(LRoads());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_GT(result.polygons, 0);
  NavMeshPath path;
  // Both points lie 1 m above the road; the route is brought down to the surface, so its end is
  // checked near height 0.
  ASSERT_TRUE(data.CalculatePath({5, 1, 0}, {100, 1, 90}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // Start, bend and end are the fewest corners a route round the L can have.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, 5.f, 0.5f);
  EXPECT_NEAR(path.corners.back().x, 100.f, 0.5f);
  EXPECT_NEAR(path.corners.back().z, 90.f, 0.5f);
  EXPECT_NEAR(path.corners.back().y, 0.f, 0.3f);
  // The inner corner of the bend (96, 4) is passed at about the agent radius.
  const vec3& bend = path.corners[1];
  EXPECT_NEAR(bend.x, 96.f, 1.5f);
  EXPECT_NEAR(bend.z, 4.f, 1.5f);
  // Straight to the bend, then straight to the end.
  EXPECT_NEAR(path.Length(), glm::length(bend - vec3(5, 0, 0)) + glm::length(vec3(100, 0, 90) - bend), 1.f);
}

TEST_F(NavMeshTest, RoutesFailBetweenUnconnectedPartsAndOffTheMesh) {
  NavMeshData data;
  ASSERT_TRUE(data.Build(LRoads()).ok);
  NavMeshPath path;
  // The island is reachable only partially (the route ends as close as it gets).
  ASSERT_TRUE(data.CalculatePath({5, 0, 0}, {310, 0, 310}, NavMesh::AllAreas, path));
  // A partial route also returns true, so a caller that must really arrive has to read the status
  // as well.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  // Far off the mesh: no route at all.
  EXPECT_FALSE(data.CalculatePath({5, 0, 0}, {-200, 0, -200}, NavMesh::AllAreas, path));
  // The path still held the partial route of the previous query; a failed query has to clear it.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, AreaMaskLeavesOutTheAreasNotNamed) {
  NavMeshData data;
  ASSERT_TRUE(data.Build(LRoads(/*northArea*/ 3)).ok);
  NavMeshPath path;
  EXPECT_TRUE(data.CalculatePath({5, 0, 0}, {100, 0, 90}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // The mask holds one bit per area, and 1 << 0 admits area 0 alone. The target lies in area 3, so
  // either no route or a partial one is accepted here.
  EXPECT_FALSE(data.CalculatePath({5, 0, 0}, {100, 0, 90}, 1 << 0, path) &&
               path.status == NavMeshPathStatus::PathComplete);
  NavMeshHit hit;
  // The point hangs 2 m above the north road, within the search distance of 4.
  ASSERT_TRUE(data.SamplePosition({100, 2, 60}, hit, 4.f, NavMesh::AllAreas));
  EXPECT_EQ(hit.area, 3);
}

TEST_F(NavMeshTest, SerializedMeshAnswersLikeTheBuiltOne) {
  NavMeshData built, loaded;
  ASSERT_TRUE(built.Build(LRoads()).ok);
  ASSERT_TRUE(loaded.Deserialize(built.Serialize()));
  NavMeshPath a, b;
  ASSERT_TRUE(built.CalculatePath({5, 0, 0}, {100, 0, 90}, NavMesh::AllAreas, a));
  ASSERT_TRUE(loaded.CalculatePath({5, 0, 0}, {100, 0, 90}, NavMesh::AllAreas, b));
  ASSERT_EQ(a.corners.size(), b.corners.size());
  // Exact equality is intended: the same mesh data must lead to the same floats.
  for (size_t i = 0; i < a.corners.size(); ++i) EXPECT_EQ(a.corners[i], b.corners[i]);
  EXPECT_FALSE(loaded.Deserialize(std::vector<std::uint8_t>(100, 7)));
  // A failed load doesn't keep the mesh that was there before; the object ends up without one.
  EXPECT_FALSE(loaded.valid());
}

TEST_F(NavMeshTest, EmptyGeometryFailsWithAReasonAndQueriesWithoutAMeshFail) {
  NavMeshData data;
  auto result = data.Build(NavMeshGeometry{});
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  // The capture has to exist before the query that logs the warning.
  Debug::Capture capture;
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
  EXPECT_TRUE(capture.Contains("no navigation mesh", LogLevel::Warning));
}

TEST_F(NavMeshTest, SurfaceMakesItsMeshCurrentWhileEnabled) {
  auto& ground = GameObject::Create("Roads");
  auto& surface = ground.AddComponent<NavMeshSurface>();
  ASSERT_TRUE(surface.Build(LRoads()).ok);
  // No separate call makes the mesh current; building on an enabled surface does it, and enabling
  // the surface again brings back the same data without a rebuild.
  EXPECT_EQ(NavMesh::Current(), surface.data());
  surface.SetEnabled(false);
  EXPECT_EQ(NavMesh::Current(), nullptr);
  surface.SetEnabled(true);
  EXPECT_EQ(NavMesh::Current(), surface.data());
}

// Puts a car with an agent at the west end of the roads. At 5 m/s² it takes 2 s and 10 m to reach
// its 10 m/s, and the tests below derive their numbers from that.
class NavMeshAgentTest : public NavMeshTest {
 protected:
  void SetUp() override {
    NavMeshTest::SetUp();
    auto& ground = GameObject::Create("Roads");
    ASSERT_TRUE(ground.AddComponent<NavMeshSurface>().Build(LRoads()).ok);
    car_ = &GameObject::Create("Car");
    car_->transform().SetPosition({5, 0, 0});
    agent_ = &car_->AddComponent<NavMeshAgent>();
    agent_->speed = 10.f;
    agent_->acceleration = 5.f;
    agent_->angularSpeed = 180.f;
  }
  // Both pointers are set in SetUp, and the fixture doesn't free what they point to.
  GameObject* car_ = nullptr;
  NavMeshAgent* agent_ = nullptr;
};

TEST_F(NavMeshAgentTest, DrivesTheRouteAcceleratingToItsSpeedAndStopsAtTheEnd) {
  ASSERT_TRUE(agent_->SetDestination({100, 0, 90}));
  RunSeconds(1.f);
  // 5 m/s² for one second: about 5 m/s and 2.5 m covered.
  EXPECT_NEAR(glm::length(agent_->velocity()), 5.f, 0.3f);
  EXPECT_NEAR(car_->transform().position().x, 7.5f, 0.4f);
  // The route is about 91 m to the bend and 86 m after it, so roughly 175 m remain.
  EXPECT_GT(agent_->remainingDistance(), 150.f);
  // Some 177 m at 10 m/s, plus about 2 s for speeding up and braking, takes near 20 s; 30 leaves a
  // margin.
  RunSeconds(30.f);
  EXPECT_NEAR(car_->transform().position().x, 100.f, 0.2f);
  EXPECT_NEAR(car_->transform().position().z, 90.f, 0.2f);
  EXPECT_NEAR(agent_->remainingDistance(), 0.f, 0.05f);
  EXPECT_NEAR(glm::length(agent_->velocity()), 0.f, 0.05f);
  // It faces north, its last direction of travel.
  EXPECT_GT(car_->transform().forward().z, 0.95f);
}

TEST_F(NavMeshAgentTest, WithoutPositionUpdatesTheObjectStaysButTheAgentRuns) {
  ASSERT_TRUE(agent_->SetDestination({60, 0, 0}));
  agent_->updatePosition = false;
  RunSeconds(2.f);
  EXPECT_NEAR(car_->transform().position().x, 5.f, 1e-4f);
  // In 2 s the agent itself covers 0.5 * 5 * 2² = 10 m and is near x = 15, while the object stays
  // behind.
  EXPECT_GT(agent_->nextPosition().x, 10.f);
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesAtItsAcceleration) {
  agent_->autoBraking = false;
  ASSERT_TRUE(agent_->SetDestination({100, 0, 0}));
  // Two seconds are just enough to reach the full 10 m/s that the braking figures start from.
  RunSeconds(2.f);
  float x = car_->transform().position().x;
  agent_->SetStopped(true);
  RunSeconds(0.5f);
  // 10 - 5 * 0.5 = 7.5 m/s; the remaining 1.5 s of braking fit well into the next 3 s.
  EXPECT_NEAR(glm::length(agent_->velocity()), 7.5f, 0.3f);
  RunSeconds(3.f);
  EXPECT_NEAR(glm::length(agent_->velocity()), 0.f, 1e-3f);
  // From 10 m/s at 5 m/s²: 10 m of braking distance.
  EXPECT_NEAR(car_->transform().position().x - x, 10.f, 0.5f);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndForgetsTheRoute) {
  ASSERT_TRUE(agent_->SetDestination({100, 0, 90}));
  agent_->Warp({50, 0, 0});
  EXPECT_FALSE(agent_->hasPath());
  EXPECT_EQ(car_->transform().position(), vec3(50, 0, 0));
  // With the old route still active, the car would have moved more than half a metre in this time.
  RunSeconds(0.5f);
  EXPECT_EQ(car_->transform().position(), vec3(50, 0, 0));
}

}  // namespace
