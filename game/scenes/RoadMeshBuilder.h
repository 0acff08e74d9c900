#pragma once
// Turns the road graph into geometry: asphalt strips and junction floors, lane markings
// (centre lines, lane dashes, edge lines, zebra crossings and stop lines at junctions) and
// the raised kerb slabs of the blocks, whose tops are the pavements.
#include "scenes/ChunkedMeshes.h"
#include "scenes/RoadGraph.h"

class RoadMeshBuilder {
 public:
  static constexpr float kRoadY = 0.f;        // metres, asphalt surface above the node height
  static constexpr float kMarkingLift = 0.015f;  // metres, marks float above the asphalt
  static constexpr float kKerbHeight = 0.15f;  // metres, pavement above the road

  static void Build(const RoadGraph& graph, ChunkedMeshes& meshes);

  // A flat rectangle facing up, centred at c, long along dir (half length hl), wide along
  // the right of dir (half width hw).
  static void AddFlatRect(engine::MeshBuilder& b, const engine::vec3& c, const engine::vec3& dir, float hl, float hw);

 private:
  static void AddStrip(const RoadGraph& graph, const RoadEdge& edge, ChunkedMeshes& meshes);
  static void AddJunction(const RoadGraph& graph, const RoadNode& node, ChunkedMeshes& meshes);
  static void AddMarkings(const RoadGraph& graph, const RoadEdge& edge, engine::MeshBuilder& b);
  static void AddLine(engine::MeshBuilder& b, const engine::vec3& from, const engine::vec3& to, float offset,
                      float width, float dash, float gap);
  static void AddCrossing(const RoadGraph& graph, const RoadEdge& edge, int atNode, engine::MeshBuilder& b);
  static void AddKerbSlab(const RoadBlock& block, float y, ChunkedMeshes& meshes);
};
