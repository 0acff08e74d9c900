#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {

NavMeshBuildResult NavMeshSurface::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  auto data = std::make_shared<NavMeshData>();
  NavMeshBuildResult result = data->Build(geometry, settings);
  if (!result.ok) {
    Debug::LogError("NavMeshSurface: building the mesh of " + gameObject().name() + " failed (" + result.error +
                    "); routes on it will fail");
    SetData(nullptr);
    return result;
  }
  SetData(std::move(data));
  return result;
}

void NavMeshSurface::SetData(std::shared_ptr<NavMeshData> data) {
  if (pushed_) NavMesh::Remove(data_.get());
  pushed_ = false;
  data_ = std::move(data);
  if (data_ && isActiveAndEnabled()) {
    NavMesh::Push(data_);
    pushed_ = true;
  }
}

void NavMeshSurface::OnEnable() {
  if (data_ && !pushed_) {
    NavMesh::Push(data_);
    pushed_ = true;
  }
}

void NavMeshSurface::OnDisable() {
  if (pushed_) NavMesh::Remove(data_.get());
  pushed_ = false;
}

}  // namespace engine
