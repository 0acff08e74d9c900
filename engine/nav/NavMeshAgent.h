#pragma once
// Moves its object along a route on the navigation mesh, one fixed step at a time.
//
// The agent follows the route's corners exactly (it never cuts a corner or leaves the
// mesh), changes its speed by at most `acceleration` per second, slows down for the end
// of the route when autoBraking is on, and turns the object towards its direction of
// travel at `angularSpeed`. With updatePosition / updateRotation off it keeps computing
// its velocity but leaves the object alone; isStopped brings it to a halt.
//
// Only horizontal movement follows the route; the height is taken from the route
// (mesh surface) plus baseOffset.
#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshAgent final : public Behaviour {
 public:
  float speed = 3.5f;             // m/s, cruising speed
  float angularSpeed = 120.f;     // degrees/s, turn rate of the object
  float acceleration = 8.f;       // m/s², speed change per second (braking too)
  float stoppingDistance = 0.f;   // m, the agent stops this far before the end
  float baseOffset = 0.f;         // m, object height above the mesh surface
  bool autoBraking = true;        // slow down to arrive at the end of the route
  bool updatePosition = true;
  bool updateRotation = true;
  int areaMask = -1;              // areas SetDestination routes over

  bool isStopped() const { return isStopped_; }
  void SetStopped(bool stopped) { isStopped_ = stopped; }
  // m/s, world velocity of the last step.
  const vec3& velocity() const { return velocity_; }
  void SetVelocity(const vec3& v) { velocity_ = v; }
  // m along the route from the agent to its end; 0 without a route.
  float remainingDistance() const;
  bool hasPath() const { return hasPath_; }
  const NavMeshPath& path() const { return path_; }
  // Where the agent is (its object's position unless updatePosition is off).
  const vec3& nextPosition() const { return position_; }

  // Follows this route from now on; false (route kept clear) for an invalid one.
  bool SetPath(const NavMeshPath& path);
  // Routes to the target over areaMask; false when no route exists.
  bool SetDestination(const vec3& target);
  void ResetPath();
  // Jumps to a position (no route afterwards).
  bool Warp(const vec3& position);

  void OnEnable() override;
  void FixedUpdate() override;
  // One step of dt seconds (FixedUpdate calls it with the fixed step).
  void Step(float dt);

 private:
  void AdvanceAlongPath(float distance);
  void ApplyToObject(float dt);
  float DesiredSpeed() const;
  vec3 DirectionToCorner() const;

  NavMeshPath path_;
  size_t corner_ = 1;        // index of the corner being driven to
  bool hasPath_ = false;
  bool isStopped_ = false;
  float currentSpeed_ = 0.f;
  vec3 velocity_{0.f};
  vec3 position_{0.f};
};

}  // namespace engine
