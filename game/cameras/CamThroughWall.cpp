#include "cameras/CamThroughWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

using engine::vec3;

vec3 CamThroughWall::GetThroughWallPosition(const vec3& origin) {
  time += engine::Time::deltaTime();
  if (isWall || engine::Time::frameCount() % nFrameCount == 0) playerToCameraRay(origin);
  if (isWall) return origin + (wallPos - origin) * engine::Mathf::Clamp01(time);
  return origin;
}

void CamThroughWall::playerToCameraRay(const vec3& origin) {
  engine::GameObject* target = _target.get();
  if (!target) return;
  const vec3 look = target->transform().position() + engine::Vector3::up * targetHeightRatio * heightTarget;
  maxRayDistance = engine::Vector3::Distance(origin, look);
  cameraDirToPlayer = engine::Vector3::Normalize(origin - look);
  engine::RaycastHit hit;
  if (maxRayDistance > 0.f && engine::Physics::Raycast(look, cameraDirToPlayer, hit, maxRayDistance, detectLayer)) {
    wallPos = look + cameraDirToPlayer * hit.distance;
    if (hit.distance < minDistanceToPlayer) {
      wallPos = look + cameraDirToPlayer * minDistanceToPlayer;
      wallPos.x = hit.point.x;
      wallPos.z = hit.point.z;
    }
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
