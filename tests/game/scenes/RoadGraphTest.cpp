/*
 * Checks the geometry and topology that RoadGraph derives from nodes and roads: junction kinds,
 * enclosed blocks, kerb outlines, lane centres and connectivity. Some tests take a ready graph
 * from SceneLayouts::BuildGraph, the others build a tiny one by hand so that the expected numbers
 * can be worked out on paper. A hand-built graph gets its nodes first, then the edges that refer
 * to their ids, then Finalize, and is queried only after that.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Debug.h"
#include "scenes/RoadGraph.h"
#include "scenes/SceneLayouts.h"

using engine::vec2;
using engine::vec3;

// The counts describe a 5 by 5 grid of nodes: 3 x 3 = 9 inside, 4 x 3 = 12 along the sides and 4
// corners. With its 40 roads that encloses 40 - 25 + 1 = 16 blocks.
TEST(RoadGraph, TheCityHasAtLeastFourByFourBlocksOfEveryJunctionKind) {
  const RoadGraph g = SceneLayouts::BuildGraph(SceneLayouts::City());
  EXPECT_GE(g.blocks().size(), 16u);
  EXPECT_EQ(g.CountJunctions(JunctionKind::Crossroad), 9);
  EXPECT_EQ(g.CountJunctions(JunctionKind::TJunction), 12);
  EXPECT_EQ(g.CountJunctions(JunctionKind::Bend), 4);
  EXPECT_EQ(g.CountJunctions(JunctionKind::DeadEnd), 0);
  EXPECT_TRUE(g.IsConnected());
}

TEST(RoadGraph, EveryLayoutIsOneConnectedNetworkWithBlocks) {
  for (const SceneLayout& layout : SceneLayouts::All()) {
    SCOPED_TRACE(layout.sceneName);
    const RoadGraph g = SceneLayouts::BuildGraph(layout);
    // AddEdge returns -1 for a bad road and adds nothing, so a layout with such a road would end
    // up with fewer edges than roads.
    EXPECT_EQ(g.edges().size(), layout.roads.size());
    EXPECT_TRUE(g.IsConnected());
    EXPECT_GE(g.blocks().size(), 1u);
  }
}

TEST(RoadGraph, CityBlocksTileTheGridWithInnerRoadsBetweenTwoBlocks) {
  const RoadGraph g = SceneLayouts::BuildGraph(SceneLayouts::City());
  std::multiset<int> sides;
  float area = 0.f;
  for (const RoadBlock& b : g.blocks()) {
    sides.insert(b.edges.begin(), b.edges.end());
    area += b.area;
  }
  int inner = 0, outer = 0;
  for (const RoadEdge& e : g.edges()) {
    // An edge id occurs once for each block that borders it: twice for a road between two blocks,
    // once on the rim of the city.
    const size_t n = sides.count(e.id);
    EXPECT_GE(n, 1u) << e.name;
    inner += n == 2;
    outer += n == 1;
  }
  EXPECT_EQ(inner, 24);
  EXPECT_EQ(outer, 16);
  // Block areas are measured to the road centre lines, not the kerbs, so together they fill the
  // whole outline without gaps.
  EXPECT_NEAR(area, 390.f * 390.f, 5.f);
}

TEST(RoadGraph, ASquareGivesOneCounterClockwiseBlockWithKerbsMovedInByTheHalfWidths) {
  RoadGraph g;
  const int a = g.AddNode({0, 0, 0}), b = g.AddNode({100, 0, 0}), c = g.AddNode({100, 0, 100}),
            d = g.AddNode({0, 0, 100});
  g.AddEdge(a, b, 1, 3.5f);  // half width 3.5
  g.AddEdge(b, c, 2, 3.5f);  // half width 7
  g.AddEdge(c, d, 1, 3.5f);
  g.AddEdge(d, a, 1, 4.f);   // half width 4
  g.Finalize();
  ASSERT_EQ(g.blocks().size(), 1u);
  const RoadBlock& block = g.blocks()[0];
  EXPECT_NEAR(block.area, 10000.f, 1.f);
  ASSERT_EQ(block.kerb.size(), 4u);
  // Each side moves in by its own half width, lanes per direction times lane width: x runs from 0
  // + 4 to 100 - 2 x 3.5 = 93, z from 3.5 to 96.5. The y of a kerb point holds world z.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const vec2& k : block.kerb) {
    minX = std::min(minX, k.x), maxX = std::max(maxX, k.x);
    minZ = std::min(minZ, k.y), maxZ = std::max(maxZ, k.y);
  }
  EXPECT_NEAR(minX, 4.f, 1e-3f);
  EXPECT_NEAR(maxX, 93.f, 1e-3f);
  EXPECT_NEAR(minZ, 3.5f, 1e-3f);
  EXPECT_NEAR(maxZ, 96.5f, 1e-3f);
  EXPECT_EQ(g.node(a).kind, JunctionKind::Bend);
}

TEST(RoadGraph, LanesLieToTheRightOfTheDirectionOfTravel) {
  RoadGraph g;
  const int a = g.AddNode({0, 0, 0}), b = g.AddNode({0, 0, 100});
  const int e = g.AddEdge(a, b, 2, 3.5f);
  g.Finalize();
  vec3 s, t;
  // The node argument is the end the car leaves from, and lane 0 lies next to the centre line: 0.5
  // x 3.5 = 1.75, then 1.5 x 3.5 = 5.25 for lane 1.
  g.LaneCentre(e, a, 0, s, t);  // northbound: right is +x
  EXPECT_NEAR(s.x, 1.75f, 1e-4f);
  EXPECT_LT(s.z, t.z);
  g.LaneCentre(e, a, 1, s, t);
  EXPECT_NEAR(s.x, 5.25f, 1e-4f);
  g.LaneCentre(e, b, 0, s, t);  // southbound: right is -x
  EXPECT_NEAR(s.x, -1.75f, 1e-4f);
  EXPECT_GT(s.z, t.z);
}

TEST(RoadGraph, JunctionsKeepTheirMouthsClearOfRoadStrips) {
  const RoadGraph g = SceneLayouts::BuildGraph(SceneLayouts::City());
  for (const RoadNode& n : g.nodes()) {
    // The widest road at a junction sets its clear radius.
    float widest = 0.f;
    for (int e : n.edges) widest = std::max(widest, g.edge(e).halfWidth());
    if (n.kind == JunctionKind::Crossroad || n.kind == JunctionKind::TJunction) {
      EXPECT_NEAR(n.clearRadius, widest, 1e-3f);
    }
  }
}

TEST(RoadGraph, BadRoadsAreLoggedAndSkipped) {
  engine::Debug::Capture capture;
  RoadGraph g;
  const int a = g.AddNode({0, 0, 0}), b = g.AddNode({10, 0, 0});
  EXPECT_GE(g.AddEdge(a, b), 0);
  // The reversed pair counts as a duplicate too, because a road serves both directions.
  EXPECT_EQ(g.AddEdge(b, a), -1);  // duplicate
  EXPECT_EQ(g.AddEdge(a, a), -1);  // loop
  EXPECT_EQ(g.AddEdge(a, 7), -1);  // unknown node
  g.Finalize();
  EXPECT_EQ(g.edges().size(), 1u);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(g.blocks().empty());
  EXPECT_EQ(g.node(a).kind, JunctionKind::DeadEnd);
}

TEST(RoadGraph, ADisconnectedGraphIsReportedAsSuch) {
  RoadGraph g;
  g.AddNode({0, 0, 0});
  g.AddNode({10, 0, 0});
  g.Finalize();
  EXPECT_FALSE(g.IsConnected());
  EXPECT_EQ(g.CountJunctions(JunctionKind::Isolated), 2);
}
