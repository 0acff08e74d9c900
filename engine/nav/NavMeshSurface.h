#pragma once
// Puts a built navigation mesh into a scene: while the surface is enabled its mesh answers
// NavMesh queries; it goes with the scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshSurface final : public Behaviour {
 public:
  // Builds from the geometry; on failure the surface holds no mesh and logs why.
  NavMeshBuildResult Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
  void SetData(std::shared_ptr<NavMeshData> data);
  const NavMeshData* data() const { return data_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Puts the data among the meshes that route queries search, or takes it out again.
  void Publish();
  void Withdraw();
  std::shared_ptr<NavMeshData> data_;
  bool pushed_ = false;
};

}  // namespace engine
