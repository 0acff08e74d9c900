#pragma once
// The navigation mesh of the loaded scene(s). A scene makes its mesh current through a
// NavMeshSurface; queries go to the most recently enabled surface. Without one, every
// query fails (and says so once in the log).
#include <memory>

#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  static bool CalculatePath(const vec3& from, const vec3& to, int areaMask, NavMeshPath& path);
  static bool SamplePosition(const vec3& position, NavMeshHit& hit, float maxDistance, int areaMask);

  // The mesh queries go to (null when no scene has one).
  static const NavMeshData* Current();
  // Used by NavMeshSurface; a stack so that unloading one scene falls back to the other.
  static void Push(std::shared_ptr<const NavMeshData> data);
  static void Remove(const NavMeshData* data);
  static void Clear();
};

}  // namespace engine
