/*
 * Moves an object along a route of corners. Each fixed step reads the object's position, eases the
 * speed towards the wanted one, walks that distance along the corners, derives the velocity and
 * writes position and facing back. corner_ is the index of the next corner to reach, and distances
 * are measured on the ground plane, ignoring height.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {
constexpr float kCornerReached = 0.01f;  // m
vec3 Flat(const vec3& v) { return vec3(v.x, 0.f, v.z); }
}  // namespace

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.f;
  float total = 0.f;
  vec3 from = position_;
  // Sums the legs still ahead: from (0, 0, 0) through (3, 0, 0) to (3, 0, 4) gives 7.
  for (size_t i = corner_; i < path_.corners.size(); ++i) {
    total += glm::length(Flat(path_.corners[i] - from));
    from = path_.corners[i];
  }
  return total;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) {
    ResetPath();
    return false;
  }
  if (updatePosition) position_ = transform().position();
  path_ = path;
  // With several corners the first is taken as the starting point, so the agent heads for the
  // second.
  corner_ = path_.corners.size() > 1 ? 1 : 0;
  hasPath_ = true;
  return true;
}

bool NavMeshAgent::SetDestination(const vec3& target) {
  NavMeshPath path;
  vec3 from = updatePosition ? transform().position() : position_;
  // When no route is found the current one stays in force, whereas a path refused by SetPath
  // clears it.
  if (!NavMesh::CalculatePath(from, target, areaMask, path)) return false;
  return SetPath(path);
}

void NavMeshAgent::ResetPath() {
  path_.ClearCorners();
  // currentSpeed_ is left alone, so a route set straight afterwards continues at the present pace.
  hasPath_ = false;
  corner_ = 1;
}

bool NavMeshAgent::Warp(const vec3& position) {
  ResetPath();
  position_ = position;
  currentSpeed_ = 0.f;
  velocity_ = vec3(0.f);
  transform().SetPosition(position);
  return true;
}

void NavMeshAgent::OnEnable() { position_ = transform().position(); }

void NavMeshAgent::FixedUpdate() { Step(Time::fixedDeltaTime()); }

float NavMeshAgent::DesiredSpeed() const {
  if (!hasPath_ || isStopped_) return 0.f;
  float remaining = remainingDistance() - stoppingDistance;
  if (remaining <= 0.f) return 0.f;
  if (!autoBraking) return speed;
  // Brake so that the speed reaches zero at the end: v² = 2 a d.
  return std::min(speed, std::sqrt(2.f * std::max(acceleration, 0.01f) * remaining));
}

vec3 NavMeshAgent::DirectionToCorner() const {
  if (!hasPath_ || corner_ >= path_.corners.size()) return vec3(0.f);
  vec3 d = Flat(path_.corners[corner_] - position_);
  float len = glm::length(d);
  return len > 1e-6f ? d / len : vec3(0.f);
}

void NavMeshAgent::Step(float dt) {
  if (dt <= 0.f) return;
  if (updatePosition) position_ = transform().position();
  currentSpeed_ = Mathf::MoveTowards(currentSpeed_, DesiredSpeed(), acceleration * dt);
  vec3 before = position_;
  if (currentSpeed_ > 0.f && hasPath_) AdvanceAlongPath(currentSpeed_ * dt);
  vec3 moved = position_ - before;
  velocity_ = moved / dt;
  // With no horizontal movement this step, velocity shows the intended direction and speed
  // instead; past the last corner the direction is zero, and so is the velocity.
  if (glm::length(Flat(moved)) < 1e-6f) velocity_ = DirectionToCorner() * currentSpeed_;
  ApplyToObject(dt);
}

void NavMeshAgent::AdvanceAlongPath(float distance) {
  while (distance > 0.f && corner_ < path_.corners.size()) {
    const vec3& target = path_.corners[corner_];
    vec3 flat = Flat(target - position_);
    float len = glm::length(flat);
    // Distance left over at a corner is spent on the next leg: a step of 0.5 with the corner 0.2
    // away carries 0.3 onwards. Below this test len is above zero, so the divisions hold.
    if (len <= distance + kCornerReached) {
      distance -= len;
      position_ = vec3(target.x, target.y + baseOffset, target.z);
      ++corner_;
      continue;
    }
    // Height follows the route linearly between corners.
    vec3 step = flat / len * distance;
    float t = distance / len;
    // Works on the height without baseOffset: a quarter of the way from 0 to a corner at 2 gives
    // 0.5, and the offset is added back after.
    float surface = (position_.y - baseOffset) + (target.y - (position_.y - baseOffset)) * t;
    position_ = vec3(position_.x + step.x, surface + baseOffset, position_.z + step.z);
    distance = 0.f;
  }
}

void NavMeshAgent::ApplyToObject(float dt) {
  Transform& t = transform();
  if (updatePosition) t.SetPosition(position_);
  vec3 flat = Flat(velocity_);
  // Slow movement keeps the present facing, and normalize never receives a zero vector.
  if (!updateRotation || glm::length(flat) < 0.05f) return;
  quat want = Quaternion::LookRotation(glm::normalize(flat));
  t.SetRotation(Quaternion::RotateTowards(t.rotation(), want, angularSpeed * dt));
}

}  // namespace engine
