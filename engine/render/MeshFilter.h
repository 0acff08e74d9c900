#pragma once
// Holds the mesh that the object's MeshRenderer draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}
  std::shared_ptr<Mesh> mesh;
  // The same mesh; named like the engine's other handles to shared assets.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
};

}  // namespace engine
