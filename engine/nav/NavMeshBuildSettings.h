#pragma once
// How walkable geometry becomes a navigation mesh. Plain data with defaults tuned for
// cars on roads: a fine grid so lanes a few metres wide keep their shape, and a small
// agent radius so routes stay close to the lane targets.
namespace engine {

struct NavMeshBuildSettings {
  float cellSize = 0.5f;        // m, horizontal voxel size (grown automatically for large areas)
  float cellHeight = 0.2f;      // m, vertical voxel size
  float agentRadius = 0.5f;     // m, how far routes keep from the mesh border
  float agentHeight = 2.0f;     // m, clearance needed above the surface
  float agentMaxClimb = 0.4f;   // m, step height the agent climbs (kerbs)
  float agentMaxSlope = 40.f;   // degrees, 0..89
  float maxEdgeLength = 24.f;   // m, longest polygon border edge
  float minRegionArea = 8.f;    // m², smaller islands are dropped
  int maxGridCells = 2400;      // per side; the cell size grows so the grid stays below this
};

}  // namespace engine
