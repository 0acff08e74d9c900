#include "ui/LogoMain.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

void LogoMain::Awake() {
  engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
  // A mesh of its own: the one it had may be shared with other objects.
  std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Create("MiniMap");
  const float x = length / 2.f, y = width / 2.f;
  mesh->SetVertices({{-x, -y, 0.f}, {x, -y, 0.f}, {x, y, 0.f}, {-x, y, 0.f}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  mesh->SetNormals(std::vector<engine::vec3>(4, engine::vec3(0.f, 0.f, -1.f)));
  mesh->SetUVs({{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}});
  filter->SetSharedMesh(mesh);
}
