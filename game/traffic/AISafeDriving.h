#pragma once
// Birth points for the SafeDriving mini-game: a random way point on one of the area's two
// paths, ahead of the mini-game car, inside a distance band, not the index handed out
// last, and with a free column above it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
}
class AIPathPoints;

class AISafeDriving : public engine::Behaviour {
 public:
  std::vector<engine::Ref<AIPathPoints>> leavePath;  // the first two are used
  int detectLayer = 0;           // layers that make a point occupied
  float maxRayDistance = 10.f;   // m, height of the occupancy sweep
  engine::vec3 rayOrigin{0.f}, rayDirection{0.f};  // the last sweep
  int lastCurrentIndex = 0;
  static constexpr float kColumnRadius = 5.f;  // m, radius of the occupancy column

  // car: the mini-game car's transform (position and forward direction).
  bool FindFixBrithPoint(AIPathPoints*& aiPathPoints, int& currentIndex, float minDistanceToPlayer,
                         float maxDistanceToPlayer, const engine::Transform& car);

 private:
  bool Qualifies(const AIPathPoints& path, int index, float min, float max, const engine::Transform& car);
};
