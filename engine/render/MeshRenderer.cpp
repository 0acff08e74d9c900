#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  const Transform& t = transform();
  if (!m) return Bounds(t.position(), vec3(0.f));
  if (m == cachedMesh_ && m->version() == cachedMeshVersion_ && t.version() == cachedVersion_) return cachedBounds_;
  cachedBounds_ = m->bounds().Transformed(t.localToWorldMatrix());
  cachedMesh_ = m;
  cachedMeshVersion_ = m->version();
  cachedVersion_ = t.version();
  return cachedBounds_;
}

}  // namespace engine
