#pragma once
// Scene geometry collected by surface and by square ground chunk, so each chunk of each
// surface becomes one mesh and one draw call, and far chunks drop out by frustum and
// distance culling as a whole.
#include <map>
#include <utility>

#include "engine/render/MeshBuilder.h"

// The surfaces of a built scene: each has its own material and layer.
enum class SceneSurface {
  Asphalt,   // roads and junctions (Ground)
  Marking,   // lane lines, crossings (Ground, no collider)
  Sidewalk,  // kerbs and pavements (Ground)
  Facade,    // building walls and roofs (Wall)
  Foliage,   // trees (Tree)
  Props,     // lamp posts, benches, garage doors, lawns (Default)
  Count,
};

class ChunkedMeshes {
 public:
  using Key = std::pair<std::pair<int, int>, SceneSurface>;

  explicit ChunkedMeshes(float chunkSize = 200.f) : chunkSize_(chunkSize) {}
  // The builder of the chunk holding the point (x-z), for that surface.
  engine::MeshBuilder& At(const engine::vec3& where, SceneSurface surface);
  const std::map<Key, engine::MeshBuilder>& all() const { return builders_; }
  float chunkSize() const { return chunkSize_; }

 private:
  float chunkSize_;
  std::map<Key, engine::MeshBuilder> builders_;
};
