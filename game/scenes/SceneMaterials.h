#pragma once
// The shared materials of the driving scenes, one per surface, with their textures drawn by
// code (window grid, asphalt grain, grass). Made once per process and shared by every chunk.
#include <memory>

#include "engine/render/Material.h"
#include "scenes/ChunkedMeshes.h"

class SceneMaterials {
 public:
  static std::shared_ptr<engine::Material> ForSurface(SceneSurface surface);
  static std::shared_ptr<engine::Material> Ground(const engine::vec4& color);
  static std::shared_ptr<engine::Material> Water();
  // Drops the cached materials (tests that count or change them).
  static void Reset();
};
