#pragma once
// Conversions between our GLM types and Bullet's. Internal to the physics system.
#include <LinearMath/btTransform.h>

#include "engine/math/Mathf.h"

namespace engine {

inline btVector3 ToBt(const vec3& v) { return btVector3(v.x, v.y, v.z); }
inline vec3 ToGlm(const btVector3& v) { return vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline quat ToGlm(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const vec3& p, const quat& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace engine
