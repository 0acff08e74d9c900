#pragma once
// Static colliders for scene geometry. Kept apart from the mesh code so scene building
// needs only plain vertex and index arrays here.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class SceneColliders {
 public:
  // A static triangle-mesh collider in the object's space.
  static void AddMesh(engine::GameObject& go, std::vector<engine::vec3> vertices, std::vector<std::uint32_t> indices);
  // A static box collider: centre and full size in the object's space (metres).
  static void AddBox(engine::GameObject& go, const engine::vec3& center, const engine::vec3& size);
};
