#include "scenes/SceneLayouts.h"

#include "engine/core/Debug.h"

using engine::vec3;
using engine::vec4;

namespace {
// A grid of junctions at the given x and z lines, joined to their neighbours. Roads on the
// lines listed as avenues get two lanes per direction.
void AddGrid(SceneLayout& layout, const std::vector<float>& xs, const std::vector<float>& zs, int avenueColumn,
             int avenueRow) {
  const int columns = static_cast<int>(xs.size());
  auto index = [&](int c, int r) { return r * columns + c; };
  for (float z : zs) {
    for (float x : xs) layout.nodes.push_back({x, z, 0.f});
  }
  for (int r = 0; r < static_cast<int>(zs.size()); ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c + 1 < columns) layout.roads.push_back({index(c, r), index(c + 1, r), r == avenueRow ? 2 : 1, 3.5f, 4.f});
      if (r + 1 < static_cast<int>(zs.size()))
        layout.roads.push_back({index(c, r), index(c, r + 1), c == avenueColumn ? 2 : 1, 3.5f, 4.f});
    }
  }
}

int FindRoad(const SceneLayout& layout, int a, int b) {
  for (size_t i = 0; i < layout.roads.size(); ++i) {
    const LayoutRoad& r = layout.roads[i];
    if ((r.a == a && r.b == b) || (r.a == b && r.b == a)) return static_cast<int>(i);
  }
  return 0;
}

std::vector<vec4> CityPalette() {
  return {{0.78f, 0.74f, 0.66f, 1}, {0.62f, 0.66f, 0.72f, 1}, {0.70f, 0.52f, 0.42f, 1}, {0.85f, 0.82f, 0.76f, 1},
          {0.48f, 0.54f, 0.60f, 1}, {0.76f, 0.64f, 0.50f, 1}, {0.56f, 0.60f, 0.52f, 1}, {0.90f, 0.88f, 0.84f, 1}};
}
}  // namespace

// Five by five junctions: 16 blocks, crossroads inside, T-junctions along the edge, bends at
// the corners. The middle column and row are two-lane avenues meeting downtown.
SceneLayout SceneLayouts::City() {
  SceneLayout layout;
  layout.sceneName = "City";
  layout.sceneType = 1;
  layout.seed = 1107;
  layout.streetGrid = true;
  AddGrid(layout, {-200.f, -105.f, 0.f, 95.f, 190.f}, {-190.f, -95.f, 0.f, 100.f, 200.f}, 2, 2);
  // Garage 1 faces north on the west street; garage 2 faces east on the southern avenue side.
  layout.garages.push_back({1, FindRoad(layout, 5, 10), 5, 0.45f});
  layout.garages.push_back({2, FindRoad(layout, 11, 12), 11, 0.35f});
  layout.buildings.palette = CityPalette();
  // Courses on the open land east of the streets; the rush runs along the avenue. Its
  // entrance lies well ahead of garage 1 on the same road, so a drive does not start in it.
  layout.smallGames = {{1, "Crate Smash", 1, {290.f, -440.f}, 0.f, 4, 9, 0.35f, {}},
                       {2, "Skyline Trial", 1, {262.f, -300.f}, 0.f, 9, 14, 0.4f, {}},
                       {3, "Avenue Rush", 1, {0.f, 0.f}, 0.f, 5, 10, 0.85f, {10, 11, 12, 13, 14}}};
  return layout;
}

// A harbour quarter: three rows of warehouses and low buildings along a coast to the north.
SceneLayout SceneLayouts::Seaport() {
  SceneLayout layout;
  layout.sceneName = "Seaport";
  layout.sceneType = 2;
  layout.seed = 2203;
  layout.streetGrid = true;
  AddGrid(layout, {-180.f, -60.f, 60.f, 180.f}, {-160.f, -50.f, 60.f}, -1, 2);
  layout.garages.push_back({3, FindRoad(layout, 0, 1), 0, 0.4f});
  layout.garages.push_back({4, FindRoad(layout, 9, 10), 10, 0.5f});
  layout.buildings.minHeight = 6.f;
  layout.buildings.maxHeight = 16.f;
  layout.buildings.downtownLift = 1.2f;
  layout.buildings.lotWidth = 26.f;
  layout.buildings.palette = {{0.62f, 0.34f, 0.28f, 1}, {0.35f, 0.45f, 0.55f, 1}, {0.72f, 0.70f, 0.62f, 1},
                              {0.42f, 0.52f, 0.42f, 1}, {0.80f, 0.76f, 0.60f, 1}};
  layout.hasSea = true;
  layout.coastZ = 110.f;
  layout.groundColor = {0.55f, 0.52f, 0.42f, 1.f};
  // A crate yard south of the warehouses, a trial west of them, a rush along the quay road.
  layout.smallGames = {{1, "Dockside Smash", 2, {0.f, -440.f}, 0.f, 1, 2, 0.5f, {}},
                       {2, "Harbour Trial", 2, {-392.f, -430.f}, 0.f, 4, 0, 0.4f, {}},
                       {3, "Quay Rush", 2, {0.f, 0.f}, 0.f, 4, 8, 0.5f, {8, 9, 10, 11}}};
  return layout;
}

// A ring road through hills with a short cut across the middle; few houses.
SceneLayout SceneLayouts::Mountain() {
  SceneLayout layout;
  layout.sceneName = "Mountain";
  layout.sceneType = 3;
  layout.seed = 3301;
  layout.nodes = {{-220.f, -160.f}, {0.f, -230.f}, {230.f, -150.f}, {250.f, 90.f},
                  {60.f, 230.f},    {-170.f, 200.f}, {-260.f, 20.f}, {10.f, 0.f}};
  for (int i = 0; i < 7; ++i) layout.roads.push_back({i, (i + 1) % 7, 1, 3.75f, 0.f});
  layout.roads.push_back({1, 7, 1, 3.75f, 0.f});
  layout.roads.push_back({7, 4, 1, 3.75f, 0.f});
  layout.garages.push_back({5, 0, 0, 0.5f});
  layout.garages.push_back({6, 7, 1, 0.3f});
  layout.buildings.minHeight = 5.f;
  layout.buildings.maxHeight = 9.f;
  layout.buildings.downtownLift = 1.f;
  layout.buildings.lotWidth = 30.f;
  layout.buildings.fillChance = 0.25f;
  layout.buildings.palette = {{0.80f, 0.74f, 0.62f, 1}, {0.66f, 0.42f, 0.32f, 1}, {0.88f, 0.88f, 0.86f, 1}};
  layout.groundSize = 1000.f;
  layout.groundColor = {0.30f, 0.44f, 0.22f, 1.f};
  layout.hillCount = 14;
  layout.hillHeight = 60.f;
  // A meadow of crates south-west, a trial east of the ring, a rush over the short cut.
  layout.smallGames = {{1, "Meadow Smash", 3, {-310.f, -420.f}, 0.f, 0, 1, 0.35f, {}},
                       {2, "Ridge Trial", 3, {300.f, -260.f}, 0.f, 2, 3, 0.4f, {}},
                       {3, "Pass Rush", 3, {0.f, 0.f}, 0.f, 0, 1, 0.8f, {1, 7, 4}}};
  return layout;
}

SceneLayout SceneLayouts::ByName(const std::string& sceneName) {
  if (sceneName == "City") return City();
  if (sceneName == "Seaport") return Seaport();
  if (sceneName == "Mountain") return Mountain();
  engine::Debug::LogError("SceneLayouts: no layout for scene '" + sceneName + "'; using City");
  return City();
}

RoadGraph SceneLayouts::BuildGraph(const SceneLayout& layout) {
  RoadGraph graph;
  for (const LayoutNode& n : layout.nodes) graph.AddNode(vec3(n.x, n.y, n.z));
  for (const LayoutRoad& r : layout.roads) graph.AddEdge(r.a, r.b, r.lanesPerDirection, r.laneWidth, r.sidewalkWidth);
  graph.Finalize();
  return graph;
}
