#include <gtest/gtest.h>

#include "car/CarWheelFriction.h"

namespace {
using T = CarWheelFriction;

TEST(CarWheelFriction, GetValueInterpolatesBelowBetweenAndBeyondTheTable) {
  for (const auto* table : {&T::MCforward, &T::MCsideways}) {
    const auto& c = *table;
    EXPECT_FLOAT_EQ(T::GetValue(c, 25.f, 1.f), c[0] * 0.5f);
    EXPECT_FLOAT_EQ(T::GetValue(c, 25.f, 3.f), c[0] * 1.5f);
    EXPECT_FLOAT_EQ(T::GetValue(c, 75.f, 1.f), (c[0] + c[1]) * 0.5f);
    EXPECT_FLOAT_EQ(T::GetValue(c, 3000.f, 2.f), c[49] * 2.f);
    EXPECT_FLOAT_EQ(T::GetValue(c, 0.f, 1.f), 0.f);
    EXPECT_FLOAT_EQ(T::GetValue(c, 500.f, 1.f), c[9]);
  }
}

TEST(CarWheelFriction, GetSlopeInvertsGetValueOverTheWholeTableRange) {
  for (const auto* table : {&T::MCforward, &T::MCsideways}) {
    for (float slip : {0.5f, 1.f, 2.7f}) {
      for (float x = 0.f; x <= 2500.f; x += 12.5f) {
        const float value = T::GetValue(*table, x, slip);
        EXPECT_NEAR(T::GetSlope(*table, slip, value), x, 0.05f) << "abscissa " << x << " slip " << slip;
      }
    }
  }
}

TEST(CarWheelFriction, GetSlopeClampsOutsideTheTableAndHandlesZeroes) {
  const auto& c = T::MCsideways;
  EXPECT_FLOAT_EQ(T::GetSlope(c, 1.f, c[49] * 2.f), 2500.f);
  EXPECT_FLOAT_EQ(T::GetSlope(c, 1.f, -1.f), 0.f);
  CarWheelFriction::Coefs zero = c;
  zero[0] = 0.f;
  EXPECT_FLOAT_EQ(T::GetSlope(zero, 1.f, -0.1f), 0.f);
  // A zero slip needs the top of the table for any positive value.
  EXPECT_FLOAT_EQ(T::GetSlope(c, 0.f, 1.f), 2500.f);
  EXPECT_FLOAT_EQ(T::GetSlope(c, 0.f, 0.f), 0.f);
}

TEST(CarWheelFriction, SplineTakesTenStepsPerUnitOfSlipButAtLeastTen) {
  EXPECT_EQ(T::SplineSteps(0.5f), 10);
  EXPECT_EQ(T::SplineSteps(1.f), 10);
  EXPECT_EQ(T::SplineSteps(3.7f), 30);
  EXPECT_EQ(T::SplineSteps(5.f), 50);
}

TEST(CarWheelFriction, SplinePeakLiesInsideTheSpanAboveBothEnds) {
  // The start tangent points along the line through the origin, so a curve that ends lower
  // first rises and then falls: the peak is inside the span.
  const engine::vec2 peak = T::GetSpLineMax(1.f, 10.f, 4.7f, 6.f);
  EXPECT_GT(peak.y, 10.f);
  EXPECT_GT(peak.x, 1.f);
  EXPECT_LT(peak.x, 4.7f);
  // A rising curve never drops: the result is the end point.
  const engine::vec2 end = T::GetSpLineMax(1.f, 1.f, 1.5f, 20.f);
  EXPECT_FLOAT_EQ(end.x, 1.5f);
  EXPECT_FLOAT_EQ(end.y, 20.f);
}

TEST(CarWheelFriction, PeakValueExpressesTheCurveWithItsExtremumAtSlipOne) {
  const engine::vec2 rising = T::GetPeakValue(T::MCforward, 500.f, 1.f, 1000.f);
  EXPECT_FLOAT_EQ(rising.x, 2.f);
  EXPECT_FLOAT_EQ(rising.y, T::GetValue(T::MCforward, 1000.f, 2.f));
  const engine::vec2 falling = T::GetPeakValue(T::MCforward, 1000.f, 1.f, 200.f);
  EXPECT_GE(falling.y, T::GetValue(T::MCforward, 1000.f, 1.f));
  EXPECT_LT(falling.x, 2.f);
}
}  // namespace
