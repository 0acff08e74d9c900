#pragma once
// Exact ray test against a static box object. Bullet's iterative convex ray test loses
// precision on very large boxes (ground slabs hundreds of metres long), so box objects are
// tested here instead. Internal to the physics system.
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

}  // namespace engine
