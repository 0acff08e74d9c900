#pragma once
// Merges unmoving meshes that share a material into a few big meshes, so a city block of
// buildings is a handful of draw calls instead of hundreds.
//
// Batches are cut into spatial cells (cellSize metres) so frustum and distance culling
// still drop whole far-away parts; a batch never exceeds maxVerticesPerBatch. The merged
// renderers stay on their objects (their visibility callbacks still fire) but are marked
// batched, and the batch objects draw for them. Only renderers whose objects are active,
// that have a mesh and whose material, layer and shadow flags match are merged together.
#include <cstddef>

namespace engine {

class GameObject;

struct StaticBatchingSettings {
  float cellSize = 120.f;                    // metres, edge of a square ground cell
  std::size_t maxVerticesPerBatch = 60000;   // per merged mesh
};

class StaticBatching {
 public:
  // Merges the renderers below root (root included). Returns the number of batch objects
  // made; they are children of a new object "StaticBatch" in root's scene.
  static int Combine(GameObject& root, const StaticBatchingSettings& settings = {});
  // Merges every renderer flagged isStatic that is not yet batched, in every scene.
  static int CombineFlagged(const StaticBatchingSettings& settings = {});
};

}  // namespace engine
