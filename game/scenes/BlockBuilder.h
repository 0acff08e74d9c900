#pragma once
// Fills the blocks of a scene: buildings of varied height and colour along the building line
// (the kerb moved in by the pavement), a lawn with trees in the yard behind them, street
// trees and lamp posts on the pavements, and the garages beside their roads.
#include <random>
#include <vector>

#include "scenes/ChunkedMeshes.h"
#include "scenes/RoadGraph.h"
#include "scenes/SceneLayout.h"
#include "scenes/SceneTableWriter.h"

// One building (a box on a rectangular footprint), kept for colliders and tests.
struct BuildingLot {
  engine::vec3 center{0.f};    // footprint centre at ground height
  engine::vec3 along{1.f, 0.f, 0.f};  // unit, along the street-side wall
  float width = 0.f, depth = 0.f, height = 0.f;  // metres
  std::vector<engine::vec2> footprint;  // counter-clockwise corners (x, z)
  int block = -1;
};

struct StreetLamp {
  engine::vec3 foot{0.f};
  engine::vec3 arm{1.f, 0.f, 0.f};  // unit, the arm reaches over the road
};

struct BlockContents {
  std::vector<BuildingLot> buildings;
  std::vector<engine::vec3> trees;       // trunk foot positions
  std::vector<StreetLamp> lampPosts;
  std::vector<BuildingLot> garages;      // garage buildings
};

class BlockBuilder {
 public:
  // Plans every block (deterministic for a layout's seed), then adds its geometry.
  static BlockContents Build(const SceneLayout& layout, const RoadGraph& graph,
                             const std::vector<GaragePlacement>& garages, ChunkedMeshes& meshes);
  // The planning alone (no geometry): buildings, trees, lamp posts, garages.
  static BlockContents Plan(const SceneLayout& layout, const RoadGraph& graph,
                            const std::vector<GaragePlacement>& garages);

  static void AddBuilding(const BuildingLot& lot, const engine::vec4& color, ChunkedMeshes& meshes);
  static void AddTree(const engine::vec3& foot, float scale, ChunkedMeshes& meshes);
  static void AddLampPost(const engine::vec3& foot, const engine::vec3& facing, ChunkedMeshes& meshes);
  static void AddGarage(const BuildingLot& lot, ChunkedMeshes& meshes);

 private:
  static void PlanBlock(const SceneLayout& layout, const RoadGraph& graph, const RoadBlock& block,
                        const std::vector<BuildingLot>& garages, std::mt19937& rng, BlockContents& out);
  static void PlanStreetFurniture(const RoadBlock& block, BlockContents& out);
  static BuildingLot MakeLot(const engine::vec2& a, const engine::vec2& dir, float from, float to, float depth,
                             float height);
  static BuildingLot GarageLot(const RoadGraph& graph, const GaragePlacement& garage);
  static float HeightFor(const SceneLayout& layout, const engine::vec2& where, std::mt19937& rng);
};
