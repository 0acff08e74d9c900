/*
 * Pins the conventions of the rotation and scalar helpers: axis directions, Euler order, angle
 * wrapping and damping. Rotations are compared by their effect or by the angle between them, since
 * different numbers can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

using namespace engine;

namespace {
void ExpectNear(const vec3& a, const vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(QuaternionTest, EulerTurnsForwardTheWayTheGameExpects) {
  // A positive yaw turns forward (+z) towards the right (+x); positive pitch looks down.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  quat q = Quaternion::Euler(30, 60, 45);
  // A quaternion product applies its rightmost factor first, hence Z, then X, then Y.
  quat expected = Quaternion::AngleAxis(60, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                  Quaternion::AngleAxis(45, Vector3::forward);
  EXPECT_NEAR(Quaternion::Angle(q, expected), 0.f, 1e-3f);
}

TEST(QuaternionTest, ToEulerRoundTripsOutsideGimbalLock) {
  // Pitch stays clear of 90 degrees, where yaw and roll turn about the same axis and can't be told
  // apart; 350 stands for -10.
  const vec3 cases[] = {{10, 20, 30}, {350, 100, 5}, {45, 270, 180}, {0, 0, 0}, {80, 10, 0}};
  for (const vec3& e : cases) {
    quat q = Quaternion::Euler(e);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(Quaternion::ToEuler(q)), q), 0.f, 0.05f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
  vec3 dir = Vector3::Normalize(vec3(1, 0.5f, -2));
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward, dir);
  // Looking straight up leaves the roll undetermined, so the check covers the forward direction
  // alone.
  ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);  // degenerate up
}

TEST(MathfTest, DeltaAngleIsTheShortestSignedDifference) {
  // The raw difference of -340 wraps to 20; the tie at half a turn, below, stays positive.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // The step of 3 is cut to the 1 that is left.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
}

TEST(MathfTest, SmoothDampReachesTheTargetWithoutOvershoot) {
  float v = 0, x = 0;
  float maxSeen = 0;
  for (int i = 0; i < 300; ++i) {
    // The velocity v is passed by reference and must be carried from call to call. 300 steps of
    // 1/60 s make 5 s, many times the 0.3 s smoothing time, and 1e9 leaves the speed practically
    // unlimited.
    x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, 1e9f, 1.f / 60.f);
    maxSeen = std::max(maxSeen, x);
  }
  EXPECT_NEAR(x, 10.f, 1e-3f);
  EXPECT_LE(maxSeen, 10.f + 1e-4f);
}
