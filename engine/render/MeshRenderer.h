#pragma once
// Draws the mesh of the object's MeshFilter with one material per submesh.
#include "engine/core/Object.h"
#include "engine/core/PooledAllocation.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

class MeshRenderer final : public Renderer {
 public:
  VANTOR_POOLED_ALLOCATION(MeshRenderer)
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { materials.push_back(std::move(material)); }

  // The mesh of the object's MeshFilter (nullptr when none).
  Mesh* mesh() const;
  // World bounds of the mesh (a point at the object when there is no mesh).
  Bounds bounds() const override;
  // The same, also handing back the mesh they were taken from (nullptr when none).
  Bounds BoundsOfMesh(const Mesh*& mesh) const;
  MeshRenderer* AsMeshRenderer() override { return this; }

 private:
  mutable Ref<MeshFilter> filter_;  // the object's filter, found once
  // Its mesh, taken when MeshFilter::Changes() last moved: no filter can have dropped or
  // swapped its mesh while the count stands still.
  mutable Mesh* mesh_ = nullptr;
  mutable std::uint64_t filterChangesSeen_ = ~std::uint64_t{0};
  mutable unsigned cachedVersion_ = ~0u;
  mutable std::uint64_t cachedMeshVersion_ = 0;
  mutable const Mesh* cachedMesh_ = nullptr;
  mutable Bounds cachedBounds_;
};

}  // namespace engine
