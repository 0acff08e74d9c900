/*
 * Scalar, vector and rotation helpers that build on one another: angle functions reduce their
 * input through Repeat and DeltaAngle, vector damping runs the scalar version on each axis, and
 * Euler rotations are products of AngleAxis. Nothing is stored between calls; the damping
 * functions keep their speed in the caller's velocity, so the same variable must be passed each
 * time.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace Mathf {
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a falling range: a = 10, b = 0 and value 2.5 give 0.75. Equal ends give 0 instead
// of a division by zero.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.f; }
// floor rounds down, so negative input wraps upwards: -30 with length 360 gives 330. Rounding can
// still yield length itself, and the clamp keeps it from going past. The length must not be 0.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // A triangle wave: for length 2, t = 2.5 is 0.5 past the peak and gives 1.5.
  return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  // The way round that exceeds half a turn is replaced by the shorter one: from 10 to 350 is 340,
  // hence -20.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target here prevents overshoot. A negative maxDelta never passes this test and
  // moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aiming at current + delta rather than target takes the short way round: 350 towards 10 by 5
  // gives 355.
  return MoveTowards(current, current + delta, maxDelta);
}
float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, so 1000 accepts a difference below 0.001; the
  // small floor takes over near zero.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-12f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits speed by pulling a distant target closer: maxSpeed 10 and smoothTime 0.5 allow a gap of
  // 5. The overshoot test therefore needs the target saved in originalTo.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  if ((originalTo - current > 0.f) == (output > originalTo)) {  // do not overshoot
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  // Moves the target to the nearest equivalent angle, so 350 to 10 heads for 370 and the result
  // may leave 0 to 360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
}  // namespace Mathf

namespace Vector3 {
float Magnitude(const vec3& v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(const vec3& v) { return glm::dot(v, v); }
vec3 Normalize(const vec3& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : vec3(0.f);
}
float Distance(const vec3& a, const vec3& b) { return Magnitude(a - b); }
float Dot(const vec3& a, const vec3& b) { return glm::dot(a, b); }
vec3 Cross(const vec3& a, const vec3& b) { return glm::cross(a, b); }
vec3 Lerp(const vec3& a, const vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
vec3 MoveTowards(const vec3& current, const vec3& target, float maxDistanceDelta) {
  vec3 d = target - current;
  float dist = Magnitude(d);
  // The zero test matters when maxDistanceDelta is negative; without it the division below would
  // give NaN.
  if (dist <= maxDistanceDelta || dist == 0.f) return target;
  return current + d / dist * maxDistanceDelta;
}
vec3 Project(const vec3& v, const vec3& onNormal) {
  float sq = glm::dot(onNormal, onNormal);
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives (3,
  // 0, 0).
  return sq < 1e-12f ? vec3(0.f) : onNormal * (glm::dot(v, onNormal) / sq);
}
vec3 ProjectOnPlane(const vec3& v, const vec3& planeNormal) { return v - Project(v, planeNormal); }
vec3 ClampMagnitude(const vec3& v, float maxLength) {
  float sq = glm::dot(v, v);
  return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
}
float Angle(const vec3& from, const vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
  return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
}
float SignedAngle(const vec3& from, const vec3& to, const vec3& axis) {
  float angle = Angle(from, to);
  // About the up axis, forward to right is +90 and right to forward is -90.
  return glm::dot(axis, glm::cross(from, to)) < 0.f ? -angle : angle;
}
vec3 SmoothDamp(const vec3& current, const vec3& target, vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
  vec3 out;
  for (int i = 0; i < 3; ++i) {
    // maxSpeed limits each axis by itself, not the length of the combined movement.
    out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, maxSpeed, deltaTime);
  }
  return out;
}
}  // namespace Vector3

namespace Quaternion {
quat AngleAxis(float degrees, const vec3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vector3::Normalize(axis));
}
quat Euler(const vec3& d) {
  // The rightmost factor acts first, which gives the z, x, y order that ToEuler takes apart.
  return AngleAxis(d.y, Vector3::up) * AngleAxis(d.x, Vector3::right) * AngleAxis(d.z, Vector3::forward);
}
quat Euler(float x, float y, float z) { return Euler(vec3(x, y, z)); }

vec3 ToEuler(const quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major: m[column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1], m00 = m[0][0], m20 = m[0][2];
  float sx = Mathf::Clamp(-m12, -1.f, 1.f);
  float x = std::asin(sx), y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Looking straight up or down, y and z turn about the same line and cannot be told apart, so y
    // takes the whole turn: Euler(90, 30, 10) comes back as about (90, 20, 0).
    y = std::atan2(-m20, m00);
    z = 0.f;
  }
  vec3 e(x, y, z);
  e *= Mathf::Rad2Deg;
  for (int i = 0; i < 3; ++i) {
    e[i] = Mathf::Repeat(e[i], 360.f);
    // A tiny negative angle wraps to almost 360; this reports it as 0.
    if (e[i] >= 359.9999f) e[i] = 0.f;
  }
  return e;
}

quat LookRotation(const vec3& forward, const vec3& upwards) {
  vec3 f = Vector3::Normalize(forward);
  if (Vector3::SqrMagnitude(f) < 1e-12f) return identity;
  vec3 r = glm::cross(upwards, f);
  // When upwards is parallel to forward the cross product vanishes, so another reference is picked
  // that cannot also be parallel to f.
  if (Vector3::SqrMagnitude(r) < 1e-10f) r = glm::cross(std::fabs(f.y) < 0.9f ? Vector3::up : Vector3::right, f);
  r = Vector3::Normalize(r);
  vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

quat FromToRotation(const vec3& from, const vec3& to) {
  return glm::rotation(Vector3::Normalize(from), Vector3::Normalize(to));
}
quat Slerp(const quat& a, const quat& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }
quat Lerp(const quat& a, const quat& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping b blends along the shorter arc.
  quat bb = glm::dot(a, b) < 0.f ? -b : b;
  return glm::normalize(quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                             a.z + (bb.z - a.z) * t));
}
float Angle(const quat& a, const quat& b) {
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  // The dot product is the cosine of half the angle. Angles below roughly 0.16 degrees count as 0,
  // which lets RotateTowards finish exactly on its goal and avoid dividing by zero.
  return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}
quat RotateTowards(const quat& from, const quat& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.f) return to;
  return glm::slerp(from, to, std::min(1.f, maxDegreesDelta / angle));
}
quat Inverse(const quat& q) { return glm::inverse(q); }
}  // namespace Quaternion

}  // namespace engine
