#pragma once
// Scene queries, gravity and the layer collision matrix. Queries see the colliders registered
// with the active PhysicsSystem at their current poses (moved transforms are synced first).
// Without a PhysicsSystem every query hits nothing.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  // Every layer except "Ignore Raycast" (2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = 1e30f;

  static vec3 gravity();
  static void SetGravity(const vec3& g);  // m/s^2, default (0, -9.81, 0)
  // Whether queries with UseGlobal see trigger colliders (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The first hit along a ray; direction need not be unit (a zero direction hits nothing).
  static bool Raycast(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const vec3& origin, const vec3& direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along a ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const vec3& origin, const vec3& direction, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sweeps a sphere of the radius (metres) from origin along direction; the first hit.
  // Colliders that already overlap the sphere at the origin are not reported.
  static bool SphereCast(const vec3& origin, float radius, const vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(const vec3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // --- layer collision matrix (symmetric; applies to collisions and triggers, not queries) ---
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Back to "every layer collides with every layer", gravity default, triggers hit by queries.
  static void ResetSettings();

  // Resolves UseGlobal.
  static bool HitsTriggers(QueryTriggerInteraction triggers);
};

}  // namespace engine
