/*
 * Checks the arithmetic behind a wheel's slip, drift, torque and friction curves, then how a car's
 * factors reach its wheels. The first tests call static functions of CarWheel with hand-computed
 * numbers and need no scene. Where a curve parameter is solved for, the result is fed back through
 * CarWheelFriction::GetValue instead of being compared with a fixed figure. The last tests read
 * the factors from instantiated prefabs and from a bare wheel.
 */
#include <gtest/gtest.h>

#include "car/CarWheel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "prefabs/cars/CarPrefabFactory.h"
#include "support/GameTest.h"

namespace {

TEST(CarWheelRules, SlipRatioMapsPeakToOneMaximumToTwoAndKeepsGrowingBeyond) {
  struct Case {
    float slip, expected;
  };
  // Up to the peak the ratio is slip / peak, between the limits 1 + (slip - peak) / (max - peak),
  // and beyond them 2 + (slip - max). Slip 4 gives 1 + 2 / 4 = 1.5 and slip 9 gives 2 + 3 = 5.
  // Negative slip mirrors this.
  const float peak = 2.f, max = 6.f;
  for (const Case c : {Case{0.f, 0.f}, Case{1.f, 0.5f}, Case{2.f, 1.f}, Case{4.f, 1.5f}, Case{6.f, 2.f},
                       Case{9.f, 5.f}, Case{-1.f, -0.5f}, Case{-6.f, -2.f}, Case{-7.f, -3.f}}) {
    EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(c.slip, peak, max), c.expected) << "slip " << c.slip;
  }
  // Peak equal to the maximum: one at the peak, then the excess.
  EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(3.f, 3.f, 3.f), 2.f);
  // Just below the shared limit the ratio is still under 1, while at the limit it is 2. There is
  // no range between the two to divide by.
  EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(2.9f, 3.f, 3.f), 2.9f / 3.f);
  // A peak past the asymptote behaves like a peak at it (no sliding range, no jump back).
  EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(3.f, 4.f, 3.f), 0.75f);
  // The peak of 4 serves as both limits here: 3 / 4 = 0.75 below it, 2 in size at 4, and 2 + (5 -
  // 4) = 3 at 5.
  EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(-4.f, 4.f, 3.f), -2.f);
  EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(5.f, 4.f, 3.f), 3.f);
}

TEST(CarWheelRules, DriftFactorMovesFromOneToTheDriftFrictionBetweenPeakAndMaximum) {
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(1.f, 2.f, 6.f, 0.35f), 1.f);
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(-2.f, 2.f, 6.f, 0.35f), 1.f);
  // Slip 4 is halfway from 2 to 6, so the factor has covered half the way to 0.35 and is 0.675.
  // The size of the slip counts, not its sign, and past the maximum the factor stays at 0.35.
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(4.f, 2.f, 6.f, 0.35f), 1.f + (0.35f - 1.f) * 0.5f);
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(-10.f, 2.f, 6.f, 0.35f), 0.35f);
  // No division when peak and maximum coincide.
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(5.f, 3.f, 3.f, 0.35f), 1.f);
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(0.f, 4.f, 3.f, 0.35f), 1.f);
  // With the peak above the maximum there is no drift range, so the factor remains 1 even for a
  // slip beyond both.
  EXPECT_FLOAT_EQ(CarWheel::DriftFactor(9.f, 4.f, 3.f, 0.35f), 1.f);
}

TEST(CarWheelRules, SlipBecomesTheTorqueThatMovesTheWheelByItInOneStep) {
  EXPECT_FLOAT_EQ(CarWheel::SlipToTorque(2.f, 0.4f, 5.f, 0.02f), 2.f * 5.f / (0.4f * 0.02f));
  // The result is 2 * 5 / (0.4 * 0.02) = 1250 and takes the sign of the slip. A zero second
  // argument must yield 0, as the formula would otherwise divide by it.
  EXPECT_FLOAT_EQ(CarWheel::SlipToTorque(2.f, 0.4f, -5.f, 0.02f), -1250.f);
  EXPECT_FLOAT_EQ(CarWheel::SlipToTorque(2.f, 0.f, 5.f, 0.02f), 0.f);
}

TEST(CarWheelRules, FixedSlopeKeepsTheReferenceValueWithoutSlopeAndRaisesItWithOne) {
  const float dtf = 1.f;
  // With no slope the target is the value at the reference point: at a larger slip the
  // curve parameter must fall so the coefficient times the slip stays the same.
  const float same = CarWheel::GetFixedSlope(dtf, 8.f, 4.f, 1000.f, 0.f);
  // GetValue is a table coefficient times the slip, so doubling the slip from 4 to 8 needs half
  // the coefficient to keep this value.
  const float base = CarWheelFriction::GetValue(CarWheelFriction::MCsideways, 1000.f, 4.f);
  EXPECT_NEAR(CarWheelFriction::GetValue(CarWheelFriction::MCsideways, same, 8.f), base, 1e-3f);
  EXPECT_LT(same, 1000.f);
  const float raised = CarWheel::GetFixedSlope(dtf, 8.f, 4.f, 1000.f, 1.f);
  // The slope is applied to the distance from the reference slip: 1 * (8 - 4) adds 4 to the base
  // value.
  EXPECT_NEAR(CarWheelFriction::GetValue(CarWheelFriction::MCsideways, raised, 8.f), base + 4.f, 1e-3f);
  // The step factor scales the parameter in and out.
  EXPECT_NEAR(CarWheel::GetFixedSlope(0.25f, 8.f, 4.f, 250.f, 0.f), same * 0.25f, 1e-3f);
}

TEST(CarWheelRules, CurvesAreBuiltFromTheCarParametersAndTheScalingSet) {
  CarFrictionCurve c{600.f, 1.5f, 300.f, 2.f};
  // The values scale with the last arguments: 600 * 8 = 4800 at the extremum and 300 * 6 = 1800 at
  // the asymptote. The extremum slip of 4 stays below the asymptote slip of 7.5, and the stiffness
  // passes through unchanged.
  const auto curve = CarWheel::BuildCurve(c, 0.5f, 1.f, 0.002f, 6.f, 6.f, 8.f, 8.f);
  EXPECT_FLOAT_EQ(curve.extremumSlip, 4.f);
  EXPECT_FLOAT_EQ(curve.extremumValue, 4800.f);
  EXPECT_FLOAT_EQ(curve.asymptoteSlip, 2.5f * 0.5f * 6.f);
  EXPECT_FLOAT_EQ(curve.asymptoteValue, 1800.f);
  EXPECT_FLOAT_EQ(curve.stiffness, 0.002f);
}

class CarWheelFactorRows : public vtest::GameTest {};

TEST_F(CarWheelFactorRows, EachCarsPrefabHandsItsWheelsTheMassStiffnessAndForcePointOfItsRow) {
  struct Case {
    int model;
    float mass, forward, side, forcePoint;
  };
  // The three masses differ, so rows mixed up between models would show. Model 9 shares its mass
  // and side factor with an unset wheel, which leaves the forward factor 0.0038 to prove that its
  // row arrived.
  for (const Case c : {Case{3, 4.5f, 0.0021f, 0.00175f, 0.4f}, Case{9, 3.5f, 0.0038f, 0.00135f, 0.1f},
                       Case{1, 1.5f, 0.00275f, 0.001f, 0.1f}}) {
    engine::GameObject* car = engine::Instantiate(engine::Resources::LoadPrefab(CarPrefabFactory::PrefabPath(c.model)));
    ASSERT_NE(car, nullptr);
    car->SetName("Renamed");  // the factors come with the prefab, not from the object's name
    const auto wheels = car->GetComponentsInChildren<CarWheel>(true);
    ASSERT_EQ(wheels.size(), 4u) << "model " << c.model;
    for (const CarWheel* wheel : wheels) {
      EXPECT_FLOAT_EQ(wheel->m_wheelMass, c.mass) << "model " << c.model;
      EXPECT_FLOAT_EQ(wheel->forwardStinessFac, c.forward) << "model " << c.model;
      EXPECT_FLOAT_EQ(wheel->sideStinessFac, c.side) << "model " << c.model;
      EXPECT_FLOAT_EQ(wheel->forceAppPointDis, c.forcePoint) << "model " << c.model;
      ASSERT_NE(wheel->getWheelCollider(), nullptr);
      // The wheel's own field is not enough: the physics uses the collider's mass, so the factor
      // has to be passed on to it.
      EXPECT_FLOAT_EQ(wheel->getWheelCollider()->mass(), c.mass) << "model " << c.model;
    }
    // The car is removed at once, so the next model is instantiated without the previous one in
    // the world.
    engine::DestroyImmediate(car);
  }
}

TEST_F(CarWheelFactorRows, AWheelHandedNoFactorsKeepsTheCommonOnes) {
  CarWheel wheel;
  EXPECT_FLOAT_EQ(wheel.m_wheelMass, 3.5f);
  EXPECT_FLOAT_EQ(wheel.forwardStinessFac, 0.00275f);
  EXPECT_FLOAT_EQ(wheel.sideStinessFac, 0.00135f);
  EXPECT_FALSE(wheel.forceAppPointDisSet);
  wheel.SetCarFactor(CarWheelFactors{});
  EXPECT_FLOAT_EQ(wheel.m_wheelMass, 3.5f);
  // Default factors count as nothing handed over: the common values stay, and the flag still
  // reports that no force point was set.
  EXPECT_FALSE(wheel.forceAppPointDisSet);
}
}  // namespace
