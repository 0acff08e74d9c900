#pragma once
// Vector and angle helpers over GLM, in the game's conventions: x right, y up, z forward;
// angles in degrees; Euler angles applied about z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Epsilon = 1e-6f;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest signed difference target - current in (-180, 180].
float DeltaAngle(float current, float target);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Sign(float value);  // 1 for value >= 0, else -1
bool Approximately(float a, float b);
// Critically damped spring towards target; velocity is carried between calls. Times in seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
}  // namespace Mathf

namespace Vector3 {
inline const vec3 zero{0, 0, 0};
inline const vec3 one{1, 1, 1};
inline const vec3 up{0, 1, 0};
inline const vec3 down{0, -1, 0};
inline const vec3 forward{0, 0, 1};
inline const vec3 back{0, 0, -1};
inline const vec3 right{1, 0, 0};
inline const vec3 left{-1, 0, 0};

float Magnitude(const vec3& v);
float SqrMagnitude(const vec3& v);
vec3 Normalize(const vec3& v);  // zero for a (near) zero vector
float Distance(const vec3& a, const vec3& b);
float Dot(const vec3& a, const vec3& b);
vec3 Cross(const vec3& a, const vec3& b);
vec3 Lerp(const vec3& a, const vec3& b, float t);
vec3 MoveTowards(const vec3& current, const vec3& target, float maxDistanceDelta);
vec3 Project(const vec3& v, const vec3& onNormal);
vec3 ProjectOnPlane(const vec3& v, const vec3& planeNormal);
vec3 ClampMagnitude(const vec3& v, float maxLength);
float Angle(const vec3& from, const vec3& to);  // degrees, 0..180
float SignedAngle(const vec3& from, const vec3& to, const vec3& axis);
vec3 SmoothDamp(const vec3& current, const vec3& target, vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
}  // namespace Vector3

namespace Quaternion {
inline const quat identity{1, 0, 0, 0};
// Rotation about z, then x, then y, in degrees.
quat Euler(const vec3& degrees);
quat Euler(float x, float y, float z);
// Euler angles (z-x-y order) of a rotation, each in [0, 360).
vec3 ToEuler(const quat& q);
quat AngleAxis(float degrees, const vec3& axis);
// Rotation whose forward (+z) looks along forward, with up as close to upwards as possible.
quat LookRotation(const vec3& forward, const vec3& upwards = Vector3::up);
quat FromToRotation(const vec3& from, const vec3& to);
quat Slerp(const quat& a, const quat& b, float t);  // t clamped to [0, 1]
quat Lerp(const quat& a, const quat& b, float t);
quat RotateTowards(const quat& from, const quat& to, float maxDegreesDelta);
quat Inverse(const quat& q);
float Angle(const quat& a, const quat& b);  // degrees
}  // namespace Quaternion

}  // namespace engine
