#pragma once
// Exact ray test against a static box object. Bullet's iterative convex ray test loses
// precision on very large boxes (ground slabs hundreds of metres long), so box objects are
// tested here instead. Internal to the physics system.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// True when the segment from -> to enters the box object; fraction in [0, 1] along the segment
// and the world normal of the face it enters. A segment starting inside the box misses it.
bool RayBox(const btCollisionObject& object, const btVector3& from, const btVector3& to, btScalar& fraction,
            btVector3& normal);
// The object's shape is a plain box (not part of a compound).
inline bool IsBoxObject(const btCollisionObject& object) {
  return object.getCollisionShape() && object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// Closest-hit ray callback that tests plain box objects exactly (RayBox) as the broadphase
// offers them, and hands every other shape to Bullet. Accepts() decides which objects count;
// child is the hit triangle of a mesh, or -1.
class ClosestRayWithBoxes : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRayWithBoxes(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const final {
    const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!Accepts(*proxy, *object)) return false;
    if (!IsBoxObject(*object)) return true;
    btScalar fraction;
    btVector3 normal;
    if (RayBox(*object, m_rayFromWorld, m_rayToWorld, fraction, normal) && fraction < m_closestHitFraction) {
      auto* self = const_cast<ClosestRayWithBoxes*>(this);
      self->m_closestHitFraction = fraction;
      self->m_collisionObject = object;
      self->m_hitNormalWorld = normal;
      self->m_hitPointWorld = m_rayFromWorld.lerp(m_rayToWorld, fraction);
      self->child = -1;
    }
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) final {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  int child = -1;

 protected:
  virtual bool Accepts(const btBroadphaseProxy& proxy, const btCollisionObject& object) const = 0;
};

}  // namespace engine
