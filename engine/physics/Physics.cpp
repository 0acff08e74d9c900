/*
 * Answers ray, sphere sweep and overlap queries against the Bullet world and forwards the global
 * physics settings. A query gets the world from QueryWorld, checks its input, then runs a Bullet
 * test with a callback object that filters by layer and trigger option and collects hits. FillHit
 * turns a Bullet hit into a RaycastHit, using the object's tag to get from a child index back to a
 * Collider. Bad input or a missing physics system gives an empty result, not an error.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBox.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Queries get the world through here so that SyncForQueries has run before Bullet is asked.
// Returns null when no physics system is active.
PhysicsWorld* QueryWorld() {
  PhysicsSystem* system = PhysicsSystem::Active();
  if (!system) return nullptr;
  system->world().SyncForQueries();
  return &system->world();
}

// Layer mask and trigger option applied to every query object.
bool Accepts(const btCollisionObject* o, int layerMask, bool triggers) {
  // An object without a tag has no known layer, so it is refused.
  const ObjectTag* tag = TagOf(o);
  if (!tag || !LayerMask::Contains(layerMask, tag->layer)) return false;
  return triggers || tag->kind != ObjectTag::Kind::Trigger;
}

// The child index means different things by kind of object: on a Body it serves to find the
// collider, so triangleIndex is reported as -1; on other kinds it is passed on as the triangle.
void FillHit(RaycastHit& hit, const btCollisionObject* o, int child, const btVector3& point, const btVector3& normal,
             float distance) {
  const ObjectTag* tag = TagOf(o);
  hit.point = ToGlm(point);
  hit.normal = Vector3::Normalize(ToGlm(normal));
  hit.distance = distance;
  hit.collider = tag ? tag->Resolve(child) : nullptr;
  hit.rigidbody = tag ? tag->body.get() : nullptr;
  // The body's transform wins over the collider's, so a hit on a child collider reports the moving
  // object.
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : hit.collider ? &hit.collider->transform() : nullptr;
  hit.triangleIndex = tag && tag->kind != ObjectTag::Kind::Body ? child : -1;
}

// Collects hits along the whole ray, in the order Bullet finds them. Boxes are settled by RayBox
// inside needsCollision, which then returns false so that Bullet does not test them a second time.
class AllRays final : public btCollisionWorld::RayResultCallback {
 public:
  AllRays(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : from_(from), to_(to), mask_(mask), triggers_(triggers) {
    // Makes Bullet use its GJK convex cast for rays against convex shapes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!Accepts(object, mask_, triggers_)) return false;
    if (!IsBoxObject(*object)) return true;
    btScalar fraction;
    btVector3 normal;
    if (RayBox(*object, from_, to_, fraction, normal)) {
      // Bullet declares needsCollision const, yet the box hit has to be stored here. A box has no
      // child, hence -1.
      const_cast<AllRays*>(this)->hits.push_back({object, -1, static_cast<float>(fraction), normal});
    }
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Bullet may hand over the normal in object space; the object's rotation brings it into world
    // space.
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    hits.push_back({r.m_collisionObject, child, r.m_hitFraction, n});
    // This class leaves the value at its initial 1, so the ray is not shortened and farther hits
    // are still reported. Returning the hit's own fraction would lose them.
    return m_closestHitFraction;  // keep looking
  }
  struct Hit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;

 private:
  btVector3 from_, to_;
  int mask_;
  bool triggers_;
};

class ClosestRay final : public ClosestRayWithBoxes {
 public:
  ClosestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayWithBoxes(from, to), mask_(mask), triggers_(triggers) {}

 private:
  bool Accepts(const btBroadphaseProxy&, const btCollisionObject& object) const override {
    // Qualified because the member function hides the free function of the same name.
    return engine::Accepts(&object, mask_, triggers_);
  }
  int mask_;
  bool triggers_;
};

class ClosestSweep final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  ClosestSweep(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestConvexResultCallback(from, to), mask_(mask), triggers_(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // The current closest fraction is returned unchanged, so an object the sphere already overlaps
    // neither counts as a hit nor stops the search for others.
    if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;  // overlapping at the start
    // The base class does not keep the child index, so it is saved along with each nearer hit for
    // FillHit.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  int child = -1;

 private:
  int mask_;
  bool triggers_;
};

class Overlaps final : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(int mask, bool triggers) : mask_(mask), triggers_(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    btCollisionObject* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Untagged objects pass this filter but add nothing: with no tag on either side,
    // addSingleResult resolves no collider.
    return TagOf(o) == nullptr || Accepts(o, mask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0.f) return 0;
    const ObjectTag* t0 = TagOf(w0->getCollisionObject());
    const ObjectTag* t1 = TagOf(w1->getCollisionObject());
    // The probe of OverlapSphere is given no tag and may be on either side of the contact, so the
    // side that has one is the object found.
    Collider* c = t0 ? t0->Resolve(index0) : t1 ? t1->Resolve(index1) : nullptr;
    // One collider can report several contact points but is listed once, in the order found.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  std::vector<Collider*> found;

 private:
  int mask_;
  bool triggers_;
};

// Scales to unit length so that hit distances come out in metres: (0, 0, 5) becomes (0, 0, 1). The
// negated test also refuses NaN, and unit is left untouched on failure.
bool CleanDirection(const vec3& direction, vec3& unit) {
  float length = glm::length(direction);
  if (!(length > 1e-9f) || !std::isfinite(length)) return false;
  unit = direction / length;
  return true;
}

// Rays longer than this are cut, so Bullet's fractions keep their precision.
constexpr float kLongestQuery = 1e5f;

}  // namespace

vec3 Physics::gravity() { return PhysicsSettings::gravity(); }
void Physics::SetGravity(const vec3& g) { PhysicsSettings::SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsSettings::queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSettings::SetQueriesHitTriggers(hit); }

// An explicit choice by the caller overrides the global setting; UseGlobal defers to it.
bool Physics::HitsTriggers(QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return PhysicsSettings::queriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

bool Physics::Raycast(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Cleared first, so a refused query or a miss does not leave the caller with an earlier result.
  hit = RaycastHit{};
  vec3 dir;
  PhysicsWorld* world = QueryWorld();
  if (!world || !CleanDirection(direction, dir) || !(maxDistance > 0.f)) return false;
  // An infinite maxDistance becomes 100000 m here. Fractions refer to this cut length, so
  // distances must be computed from it and not from maxDistance.
  float length = std::min(maxDistance, kLongestQuery);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  ClosestRay ray(from, to, layerMask, HitsTriggers(triggers));
  world->dynamics().rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  // A fraction of 0.2 on a 50 m ray gives a distance of 10 m.
  FillHit(hit, ray.m_collisionObject, ray.child, ray.m_hitPointWorld, ray.m_hitNormalWorld,
          ray.m_closestHitFraction * length);
  // False as well when the nearest object no longer resolves to a collider; nothing behind it is
  // tried.
  return hit.collider != nullptr;
}

bool Physics::Raycast(const vec3& origin, const vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const vec3& origin, const vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  vec3 dir;
  PhysicsWorld* world = QueryWorld();
  if (!world || !CleanDirection(direction, dir) || !(maxDistance > 0.f)) return out;
  float length = std::min(maxDistance, kLongestQuery);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  AllRays rays(from, to, layerMask, HitsTriggers(triggers));
  world->dynamics().rayTest(from, to, rays);
  // Bullet reports hits in no useful order; this puts the nearest first. Equal fractions have no
  // fixed order.
  std::sort(rays.hits.begin(), rays.hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  for (const auto& h : rays.hits) {
    RaycastHit hit;
    // AllRays keeps only fractions, so the point is interpolated: 0.25 of a 20 m ray lies 5 m from
    // the origin. A collider can appear more than once, as hits are not merged.
    FillHit(hit, h.object, h.child, from.lerp(to, h.fraction), h.normal, h.fraction * length);
    if (hit.collider) out.push_back(hit);
  }
  return out;
}

bool Physics::SphereCast(const vec3& origin, float radius, const vec3& direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  hit = RaycastHit{};
  vec3 dir;
  PhysicsWorld* world = QueryWorld();
  if (!world || !CleanDirection(direction, dir) || !(maxDistance > 0.f) || !(radius > 0.f)) return false;
  float length = std::min(maxDistance, kLongestQuery);
  btSphereShape sphere(radius);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  ClosestSweep sweep(from, to, layerMask, HitsTriggers(triggers));
  world->dynamics().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), sweep);
  if (!sweep.hasHit()) return false;
  // The distance is how far the sphere's centre travels, not how far away the contact point is. A
  // sphere of radius 0.5 sent straight at a wall 10 m off reports about 9.5.
  FillHit(hit, sweep.m_hitCollisionObject, sweep.child, sweep.m_hitPointWorld, sweep.m_hitNormalWorld,
          sweep.m_closestHitFraction * length);
  return hit.collider != nullptr;
}

std::vector<Collider*> Physics::OverlapSphere(const vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* world = QueryWorld();
  // Negative and NaN radii are refused; 0 is allowed and raised to 0.0001, which gives a point
  // test a real shape.
  if (!world || !(radius >= 0.f)) return {};
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is not added to the world; it and the sphere need to live only until contactTest
  // returns.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps overlaps(layerMask, HitsTriggers(triggers));
  world->dynamics().contactTest(&probe, overlaps);
  return overlaps.found;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsSettings::IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsSettings::GetIgnoreLayerCollision(a, b); }
void Physics::ResetSettings() { PhysicsSettings::Reset(); }

}  // namespace engine
