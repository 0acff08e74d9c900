#pragma once
// A route over the navigation mesh: the corner points from start to end (world positions,
// on the mesh surface) and whether it reaches the end.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

enum class NavMeshPathStatus {
  PathComplete,  // reaches the requested end
  PathPartial,   // ends at the reachable point closest to the requested end
  PathInvalid,   // no route (start or end not on the mesh, or no mesh)
};

class NavMeshPath {
 public:
  std::vector<vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
  // Length along the corners in metres.
  float Length() const;

  // The polygons the last query on this object started and ended in. A query that reuses
  // the object tries them first, which is far cheaper than searching the mesh when the
  // ends moved little (an agent re-planning every step). Kept by ClearCorners.
  const void* hintMesh = nullptr;
  std::uint32_t startPolyHint = 0;
  std::uint32_t endPolyHint = 0;
};

}  // namespace engine
