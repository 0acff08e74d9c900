/*
 * Holds one mesh and offers it to NavMesh queries while the component is enabled, with pushed_
 * pairing each Push with one Remove.
 */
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
    // A failed rebuild also takes the previous mesh out of the queries.
    SetData(nullptr);
    return result;
  }
  SetData(std::move(data));
  return result;
}

void NavMeshSurface::SetData(std::shared_ptr<NavMeshData> data) {
  // Must come before data_ changes, because Remove is given the old mesh's pointer.
  Withdraw();
  data_ = std::move(data);
  if (isActiveAndEnabled()) Publish();
}

void NavMeshSurface::OnEnable() { Publish(); }

void NavMeshSurface::OnDisable() { Withdraw(); }

void NavMeshSurface::Publish() {
  if (!data_ || pushed_) return;
  NavMesh::Push(data_);
  pushed_ = true;
}

void NavMeshSurface::Withdraw() {
  if (pushed_) NavMesh::Remove(data_.get());
  pushed_ = false;
}

}  // namespace engine
