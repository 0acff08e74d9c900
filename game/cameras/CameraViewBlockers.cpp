#include "cameras/CameraViewBlockers.h"

#include <cmath>

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::CameraViewBlockers, &CameraViewBlockers::Clear);

// Where a 2D ray (unit direction d2 scaled so that t is the 3D distance) first enters a
// circle; false when it misses or the circle lies behind.
bool EnterCircle(engine::vec2 o, engine::vec2 d2, engine::vec2 c, float r, float& t) {
  const engine::vec2 m = o - c;
  const float a = glm::dot(d2, d2);
  const float b = glm::dot(m, d2);
  const float k = glm::dot(m, m) - r * r;
  if (k <= 0.f) {  // starts inside
    t = 0.f;
    return true;
  }
  if (a < 1e-8f || b >= 0.f) return false;
  const float disc = b * b - a * k;
  if (disc < 0.f) return false;
  t = (-b - std::sqrt(disc)) / a;
  return true;
}
}  // namespace

std::vector<CameraViewBlockers::Cylinder>& CameraViewBlockers::All() {
  static std::vector<Cylinder> all;
  return all;
}

bool CameraViewBlockers::Cast(const engine::vec3& origin, const engine::vec3& direction, float maxDistance,
                              float probeRadius, float& distance) {
  bool found = false;
  distance = maxDistance;
  const engine::vec2 o(origin.x, origin.z), d2(direction.x, direction.z);
  for (const Cylinder& c : All()) {
    float t = 0.f;
    if (!EnterCircle(o, d2, engine::vec2(c.foot.x, c.foot.z), c.radius + probeRadius, t) || t >= distance) continue;
    const float y = origin.y + direction.y * t;
    if (y < c.foot.y - probeRadius || y > c.foot.y + c.height + probeRadius) continue;
    distance = t;
    found = true;
  }
  return found;
}
