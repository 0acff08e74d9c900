/*
 * Attaches mesh and box colliders to scene objects; each call adds a new component and leaves
 * earlier ones alone.
 */
#include "scenes/SceneColliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

void SceneColliders::AddMesh(engine::GameObject& go, std::vector<engine::vec3> vertices,
                             std::vector<std::uint32_t> indices) {
  // Both arrays arrive by value, so they are moved on to avoid another copy.
  go.AddComponent<engine::MeshCollider>().SetMesh(std::move(vertices), std::move(indices));
}

void SceneColliders::AddBox(engine::GameObject& go, const engine::vec3& center, const engine::vec3& size) {
  auto& box = go.AddComponent<engine::BoxCollider>();
  box.SetCenter(center);
  box.SetSize(size);
}
