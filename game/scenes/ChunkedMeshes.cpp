/*
 * Maps a point to the mesh builder of its chunk and surface, created on first use.
 */
#include "scenes/ChunkedMeshes.h"

#include <cmath>

engine::MeshBuilder& ChunkedMeshes::At(const engine::vec3& where, SceneSurface surface) {
  // Floor rather than truncation: with 200 m chunks, x = -50 belongs to chunk -1, not 0.
  const int cx = static_cast<int>(std::floor(where.x / chunkSize_));
  const int cz = static_cast<int>(std::floor(where.z / chunkSize_));
  return builders_[{{cx, cz}, surface}];
}
