/*
 * Finds the mesh a renderer draws and its world bounds, keeping both until the filter change
 * count, the mesh's version or the transform's version shows that they are out of date.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
  if (filterChangesSeen_ == MeshFilter::Changes()) return mesh_;
  MeshFilter* filter = filter_.get();
  if (!filter) {
    filter = GetComponent<MeshFilter>();
    filter_ = filter;
  }
  mesh_ = filter ? filter->sharedMesh().get() : nullptr;
  filterChangesSeen_ = MeshFilter::Changes();
  return mesh_;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = nullptr;
  return BoundsOfMesh(m);
}

Bounds MeshRenderer::BoundsOfMesh(const Mesh*& m) const {
  m = mesh();
  const Transform& t = transform();
  if (!m) return Bounds{t.position(), vec3(0.f)};
  // A mesh can change its contents without changing its address, so its version is compared along
  // with the pointer.
  if (m == cachedMesh_ && m->version() == cachedMeshVersion_ && t.version() == cachedVersion_) return cachedBounds_;
  cachedBounds_ = m->bounds().Transformed(t.localToWorldMatrix());
  cachedMesh_ = m;
  cachedMeshVersion_ = m->version();
  cachedVersion_ = t.version();
  return cachedBounds_;
}

}  // namespace engine
