/*
 * Keeps the meshes in a stack and sends route and position queries to the newest one. The stack
 * shares ownership, so a mesh stays alive while it is listed. A query without a mesh fails and
 * warns once, until Push or Clear arms the warning again.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<const NavMeshData>>& Stack() {
  static std::vector<std::shared_ptr<const NavMeshData>> stack;
  return stack;
}
bool& WarnedMissing() {
  static bool warned = false;
  return warned;
}
const NavMeshData* CurrentOrWarn() {
  const NavMeshData* data = NavMesh::Current();
  if (!data && !WarnedMissing()) {
    Debug::LogWarning("NavMesh: no navigation mesh in the loaded scenes; route queries fail");
    WarnedMissing() = true;
  }
  return data;
}
}  // namespace

const NavMeshData* NavMesh::Current() { return Stack().empty() ? nullptr : Stack().back().get(); }

void NavMesh::Push(std::shared_ptr<const NavMeshData> data) {
  if (!data) return;
  // The same mesh may be listed twice; each Remove then takes out one entry.
  Stack().push_back(std::move(data));
  WarnedMissing() = false;
}

void NavMesh::Remove(const NavMeshData* data) {
  auto& s = Stack();
  auto it = std::find_if(s.rbegin(), s.rend(), [data](const auto& d) { return d.get() == data; });
  // base() of a reverse iterator points one element further on, so stepping once first yields the
  // found entry itself. An unknown mesh changes nothing.
  if (it != s.rend()) s.erase(std::next(it).base());
}

void NavMesh::Clear() {
  Stack().clear();
  WarnedMissing() = false;
}

bool NavMesh::CalculatePath(const vec3& from, const vec3& to, int areaMask, NavMeshPath& path) {
  const NavMeshData* data = CurrentOrWarn();
  if (!data) {
    // Empties the caller's path so that corners from an earlier query are not followed.
    path.ClearCorners();
    return false;
  }
  return data->CalculatePath(from, to, areaMask, path);
}

bool NavMesh::SamplePosition(const vec3& position, NavMeshHit& hit, float maxDistance, int areaMask) {
  const NavMeshData* data = CurrentOrWarn();
  if (!data) {
    hit = NavMeshHit{};
    return false;
  }
  return data->SamplePosition(position, hit, maxDistance, areaMask);
}

}  // namespace engine
