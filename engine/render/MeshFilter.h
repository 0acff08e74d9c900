#pragma once
// Holds the mesh that the object's MeshRenderer draws.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  MeshFilter() { ++changes_; }
  explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh_(std::move(m)) { ++changes_; }
  ~MeshFilter() override { ++changes_; }

  // The mesh, shared with whoever else holds it (nullptr when none).
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    ++changes_;
  }

  // Counts filters made and destroyed and meshes given to them, so that a renderer holding
  // its filter's mesh can tell that none changed without asking its filter every frame.
  static std::uint64_t Changes() { return changes_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  inline static std::uint64_t changes_ = 0;
};

}  // namespace engine
