/*
 * Finds whether something stands between the look point and the wanted camera position, and
 * supplies a position in front of it. GetThroughWallPosition keeps state across frames: a block
 * flag, the blocked position and the time since the flag changed. ClearPoint answers for a single
 * segment without touching that state.
 */
#include "cameras/CamThroughWall.h"

#include <algorithm>

#include "cameras/CameraViewBlockers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

using engine::vec3;

vec3 CamThroughWall::GetThroughWallPosition(const vec3& origin) {
  time += engine::Time::deltaTime();
  // Once blocked it checks every frame, so a cleared view is noticed at once. The lower bound of 1
  // prevents a modulo by zero.
  if (isWall || pullAtOnce || engine::Time::frameCount() % std::max(nFrameCount, 1) == 0) playerToCameraRay(origin);
  if (isWall) return pullAtOnce ? wallPos : origin + (wallPos - origin) * engine::Mathf::Clamp01(time);
  return origin;
}

vec3 CamThroughWall::LookPoint() const {
  const engine::GameObject* target = _target.get();
  return target ? target->transform().position() + engine::Vector3::up * targetHeightRatio * heightTarget : vec3(0.f);
}

namespace {
// The first thing between the look point and the camera: a collider of the mask or a view
// blocker; its distance from the look point and the point hit.
bool FirstBlock(const vec3& look, const vec3& dir, float maxDistance, float radius, int mask, float& distance, vec3& point) {
  engine::RaycastHit hit;
  bool found = radius > 0.f ? engine::Physics::SphereCast(look, radius, dir, hit, maxDistance, mask)
                            : engine::Physics::Raycast(look, dir, hit, maxDistance, mask);
  distance = found ? hit.distance : maxDistance;
  point = hit.point;
  float blocker = 0.f;
  // A blocker replaces the collider hit only when it is nearer to the look point.
  if (CameraViewBlockers::Cast(look, dir, distance, radius, blocker) && (!found || blocker < distance)) {
    distance = blocker;
    point = look + dir * blocker;
    found = true;
  }
  return found;
}
}  // namespace

vec3 CamThroughWall::ClearPoint(const vec3& from, const vec3& to, float nearest) const {
  const float length = engine::Vector3::Distance(from, to);
  if (length <= nearest) return to;
  const vec3 dir = (to - from) / length;
  float distance = 0.f;
  vec3 point(0.f);
  if (!FirstBlock(from, dir, length, probeRadius, detectLayer, distance, point)) return to;
  return from + dir * std::max(distance, nearest);
}

void CamThroughWall::playerToCameraRay(const vec3& origin) {
  if (!_target.get()) return;
  const vec3 look = LookPoint();
  maxRayDistance = engine::Vector3::Distance(origin, look);
  cameraDirToPlayer = engine::Vector3::Normalize(origin - look);
  float distance = 0.f;
  vec3 point(0.f);
  if (maxRayDistance > 0.f && FirstBlock(look, cameraDirToPlayer, maxRayDistance, probeRadius, detectLayer, distance, point)) {
    wallPos = look + cameraDirToPlayer * distance;
    // For a hit at 1 m with a minimum of 2 m, the height comes from the point 2 m along the ray,
    // while x and z stay at the hit.
    if (distance < minDistanceToPlayer) {
      wallPos = look + cameraDirToPlayer * minDistanceToPlayer;
      wallPos.x = point.x;
      wallPos.z = point.z;
    }
    // Restarting the clock only on a change lets the pull-in progress; a reset on each check would
    // hold it at the start.
    if (!isWall) {
      isWall = true;
      time = 0.f;
    }
    return;
  }
  if (isWall) {
    isWall = false;
    time = 0.f;
  }
}
