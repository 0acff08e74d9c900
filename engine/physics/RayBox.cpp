/*
 * Works in the box's own frame, clipping the segment against each pair of faces: enter holds the
 * latest entry, leave the earliest exit, and the ray misses once enter passes leave.
 */
#include "engine/physics/RayBox.h"

#include <cmath>

namespace engine {

bool RayBox(const btCollisionObject& object, const btVector3& from, const btVector3& to, btScalar& fraction,
            btVector3& normal) {
  const auto* box = static_cast<const btBoxShape*>(object.getCollisionShape());
  const btVector3 half = box->getHalfExtentsWithMargin();
  const btTransform& pose = object.getWorldTransform();
  const btTransform inverse = pose.inverse();
  const btVector3 a = inverse * from;
  const btVector3 d = inverse * to - a;
  btScalar enter = 0, leave = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - a[i]) / d[i];
    btScalar t2 = (half[i] - a[i]) / d[i];
    // With half 1, a 3 and d -4, t1 is 1 and t2 is 0.5; the swap makes 0.5 the entry, through the
    // +1 face, so side becomes 1.
    btScalar s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > enter) {
      enter = t1;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  if (axis < 0) return false;  // starts inside
  btVector3 local(0, 0, 0);
  local[axis] = side;
  fraction = enter;
  normal = pose.getBasis() * local;
  return true;
}

}  // namespace engine
