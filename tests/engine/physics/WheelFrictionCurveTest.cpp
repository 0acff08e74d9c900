/*
 * Pins the shape of a curve that maps slip to a force: it leaves the origin, peaks at slip 2,
 * sinks to a lower value at slip 6, stays flat beyond and ignores the sign of slip. The tests
 * share one constant curve, and the last one also builds a curve that ends higher than its
 * extremum.
 */
#include <gtest/gtest.h>

#include "engine/physics/WheelFrictionCurve.h"

using engine::WheelFrictionCurve;

namespace {
const WheelFrictionCurve kCurve{2.f, 1000.f, 6.f, 600.f, 1.f};

// Central difference: it straddles s, so at slip 6 it averages the falling side and the flat side.
float Slope(const WheelFrictionCurve& c, float s) {
  const float h = 1e-3f;
  return (c.Evaluate(s + h) - c.Evaluate(s - h)) / (2.f * h);
}
}  // namespace

TEST(WheelFrictionCurve, PassesThroughOriginExtremumAndAsymptote) {
  EXPECT_FLOAT_EQ(kCurve.Evaluate(0.f), 0.f);
  EXPECT_FLOAT_EQ(kCurve.Evaluate(2.f), 1000.f);
  EXPECT_FLOAT_EQ(kCurve.Evaluate(6.f), 600.f);
}

TEST(WheelFrictionCurve, HasZeroSlopeAtExtremumAndAsymptoteAndIsFlatBeyond) {
  EXPECT_NEAR(Slope(kCurve, 2.f), 0.f, 1.f);  // value units per m/s, against values of 1000
  EXPECT_NEAR(Slope(kCurve, 6.f), 0.f, 1.f);
  EXPECT_FLOAT_EQ(kCurve.Evaluate(7.f), 600.f);
  EXPECT_FLOAT_EQ(kCurve.Evaluate(100.f), 600.f);
}

TEST(WheelFrictionCurve, RisesToTheExtremumThenFallsMonotonicallyToTheAsymptote) {
  float previous = 0.f;
  for (float s = 0.05f; s <= 2.f; s += 0.05f) {
    EXPECT_GT(kCurve.Evaluate(s), previous) << s;
    previous = kCurve.Evaluate(s);
  }
  // previous still holds the last rising sample, so the first falling one is compared across the
  // peak.
  for (float s = 2.05f; s <= 6.f; s += 0.05f) {
    EXPECT_LT(kCurve.Evaluate(s), previous) << s;
    previous = kCurve.Evaluate(s);
  }
  EXPECT_GT(Slope(kCurve, 0.01f), 0.f) << "grip must build from the first bit of slip";
}

TEST(WheelFrictionCurve, IsSymmetricInTheSignOfSlip) {
  for (float s : {0.3f, 2.f, 4.f, 9.f}) EXPECT_FLOAT_EQ(kCurve.Evaluate(-s), kCurve.Evaluate(s));
}

TEST(WheelFrictionCurve, PeakIsTheHigherOfExtremumAndAsymptote) {
  EXPECT_FLOAT_EQ(kCurve.PeakValue(), 1000.f);
  WheelFrictionCurve rising{1.f, 500.f, 3.f, 800.f, 1.f};
  EXPECT_FLOAT_EQ(rising.PeakValue(), 800.f);
  EXPECT_GT(rising.Evaluate(2.f), 500.f);
}
