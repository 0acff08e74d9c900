/*
 * Drives the fixture's four-wheel car over flat ground, up slopes and through the air, and checks
 * its suspension, tyre grip, motors and brakes. Most tests let the car settle for about half a
 * second, give it a velocity or wheel torques, run on, and then read the body, the wheel spin or
 * the WheelHit of a wheel. Torques stay in force until they are set again, so tests clear them
 * before changing phase. Wheels 0 and 1 are the front pair, 2 and 3 the rear pair, and Motor
 * drives only the rear unless told otherwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelSolver.h"

using namespace engine;

namespace {

class WheelColliderTest : public ptest::PhysicsTest {
 protected:
  // One lifted wheel is enough to fail.
  bool AllGrounded(const Car& car) {
    for (auto* w : car.wheels) {
      if (!w->isGrounded()) return false;
    }
    return true;
  }
};

TEST_F(WheelColliderTest, CarAtRestSettlesWithoutJitter) {
  MakeGround();
  Car car = MakeCar(0.02f);  // dropped from 2 cm
  const vec3 start = car.body->position();
  RunSeconds(2.f);
  EXPECT_LT(glm::length(car.body->velocity()), 0.01f);
  EXPECT_LT(glm::length(car.body->angularVelocity()), 0.01f);
  EXPECT_TRUE(AllGrounded(car));
  // It rests at the spring's target: half of the 0.3 m travel.
  vec3 p;
  quat q;
  car.wheels[0]->GetWorldPose(p, q);
  // With the tyre touching ground at y 0, the wheel centre is one radius, 0.35, above it.
  EXPECT_NEAR(p.y, 0.35f, 0.02f);
  float before = car.body->position().y;
  // A further second must not change the height, which would reveal a slow sink or bounce.
  RunSeconds(1.f);
  EXPECT_NEAR(car.body->position().y, before, 1e-3f);
  vec3 moved = car.body->position() - start;
  // Only x and z count, since the car did drop about 2 cm.
  EXPECT_LT(std::hypot(moved.x, moved.z), 1e-3f) << "no creep on its springs";
}

TEST_F(WheelColliderTest, SprungMassesSumToTheBodyMassAndCarryTheCentreOfMass) {
  // These are the wheel positions that MakeCar uses.
  std::vector<vec3> wheels = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
  auto even = WheelSolver::SprungMasses(wheels, vec3(0.f), 1500.f);
  for (float m : even) EXPECT_NEAR(m, 375.f, 0.1f);
  // With the centre 0.45 ahead of the middle, the front axle carries (0.45 + 1.35) / 2.7 = 2/3 of
  // 1500, so 500 per front wheel and 250 per rear wheel.
  auto frontHeavy = WheelSolver::SprungMasses(wheels, vec3(0.f, 0.f, 0.45f), 1500.f);
  EXPECT_NEAR(frontHeavy[0] + frontHeavy[1] + frontHeavy[2] + frontHeavy[3], 1500.f, 0.1f);
  EXPECT_NEAR(frontHeavy[0], 500.f, 0.5f);  // 2/3 of the load on the front axle
  EXPECT_NEAR(frontHeavy[2], 250.f, 0.5f);
}

TEST_F(WheelColliderTest, BrakedCarHoldsOnATenPercentSlope) {
  // Ten percent is about 5.7 degrees; the negative pitch about x lifts the +z end.
  const float pitch = -std::atan(0.1f) * Mathf::Rad2Deg;  // rises towards +z
  MakeGround(0.f, pitch);
  quat along = Quaternion::Euler(pitch, 0.f, 0.f);
  Car car = MakeCar(0.f, along);
  // The slope pulls the car with about 1460 N, or some 510 N m at the 0.35 m radius shared by four
  // wheels. The brakes have ample torque, so the test is whether the tyres hold without creeping.
  car.Brake(2000.f);
  RunSeconds(2.f);
  vec3 start = car.body->position();
  // Measured only after the car has settled. One centimetre in a minute catches even a very slow
  // creep.
  RunSeconds(60.f);
  EXPECT_LT(glm::length(car.body->position() - start), 0.01f);
  EXPECT_TRUE(AllGrounded(car));
}

TEST_F(WheelColliderTest, BrakedCarHoldsAcrossTheSlopeAndASlowSideSlideComesToRest) {
  const float pitch = -std::atan(0.1f) * Mathf::Rad2Deg;  // rises towards +z
  MakeGround(0.f, pitch);
  const quat along = Quaternion::Euler(pitch, 0.f, 0.f);
  for (float slide : {0.f, 0.2f}) {
    // Turned a quarter turn, the car points across the slope, so sideways grip holds it and not
    // the brakes. The second pass starts at x 20; x runs level along the slope, so the wheels
    // still start on the ground.
    Car car = MakeCar(0.f, along * Quaternion::AngleAxis(90.f, Vector3::up), vec3(slide * 100.f, 0.f, 0.f));
    car.Brake(2000.f);
    RunSeconds(0.5f);
    // Pushed downhill, sideways to its wheels, slower than a walk.
    car.body->SetVelocity(along * vec3(0.f, 0.f, -slide));
    RunSeconds(1.5f);
    EXPECT_LT(glm::length(car.body->velocity()), 0.005f) << "slide " << slide;
    const vec3 start = car.body->position();
    RunSeconds(60.f);
    EXPECT_LT(glm::length(car.body->position() - start), 0.01f) << "slide " << slide;
    // Removes the car, and lets a frame complete that, before the next pass builds another.
    Destroy(&car.body->gameObject());
    RunFrames(1);
  }
}

TEST_F(WheelColliderTest, AHeldTyreLetsGoOnASlopeSteeperThanItsGrip) {
  const float pitch = -std::atan(1.3f) * Mathf::Rad2Deg;  // needs a friction of 1.3, the tyres give 1.0
  MakeGround(0.f, pitch);
  Car car = MakeCar(0.f, Quaternion::Euler(pitch, 0.f, 0.f) * Quaternion::AngleAxis(90.f, Vector3::up));
  // The car again lies across the slope, so even strong brakes cannot help and sideways grip alone
  // must give way.
  car.Brake(5000.f);
  RunSeconds(2.f);
  EXPECT_LT(car.body->velocity().z, -0.5f) << "static grip must not hold beyond the tyre's peak friction";
}

TEST_F(WheelColliderTest, UnbrakedCarRollsDownTheSlope) {
  const float pitch = -std::atan(0.1f) * Mathf::Rad2Deg;
  MakeGround(0.f, pitch);
  Car car = MakeCar(0.f, Quaternion::Euler(pitch, 0.f, 0.f));
  // Gravity along the slope gives nearly 1 m/s^2, so three seconds could reach about 2.9 m/s. The
  // limit of 1 leaves room for wheel inertia and rolling losses.
  RunSeconds(3.f);
  EXPECT_LT(car.body->velocity().z, -1.f) << "a free-rolling car on a slope must roll";
}

TEST_F(WheelColliderTest, ParkedCarSleepsAndWakesWhenTorqueComes) {
  MakeGround();
  Car car = MakeCar(0.f);
  car.Brake(500.f);
  RunSeconds(4.f);
  EXPECT_TRUE(car.body->IsSleeping());
  car.Brake(0.f);
  // The new torque must wake the sleeping body, or the motor would have nothing to move.
  car.Motor(800.f);
  RunSeconds(1.f);
  EXPECT_FALSE(car.body->IsSleeping());
  EXPECT_GT(car.body->velocity().z, 0.5f);
}

TEST_F(WheelColliderTest, ForwardSlipIsNegativeWhileDrivingAndPositiveWhileBraking) {
  MakeGround();
  Car car = MakeCar(0.f);
  RunSeconds(0.5f);
  car.Motor(800.f);
  RunSeconds(0.5f);
  WheelHit hit;
  // Wheel 2 is at the rear, where Motor puts its torque by default.
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  // Slip is negative when the tyre's surface runs faster than the road.
  EXPECT_LT(hit.forwardSlip, 0.f);
  EXPECT_GT(car.body->velocity().z, 0.5f);
  EXPECT_GT(car.wheels[2]->rpm(), 0.f);
  RunSeconds(3.f);
  car.Motor(0.f);
  car.Brake(3000.f);
  // Two steps give the brakes time to slow the wheels below road speed while the car is still
  // moving fast.
  StepOnce();
  StepOnce();
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_GT(hit.forwardSlip, 0.f);
  EXPECT_NEAR(glm::dot(hit.forwardDir, Vector3::forward), 1.f, 1e-3f);
  EXPECT_NEAR(glm::dot(hit.sidewaysDir, Vector3::right), 1.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  // Each wheel carries about 1500 * 9.81 / 4 = 3680 N at rest, so 1000 is a loose lower bound.
  EXPECT_GT(hit.force, 1000.f);
}

TEST_F(WheelColliderTest, SidewaysSlipIsPositiveWhenTheTyreSlidesRight) {
  MakeGround();
  Car car = MakeCar(0.f);
  RunSeconds(0.5f);
  // The car faces +z, so this velocity is a pure slide to its right.
  car.body->SetVelocity(vec3(3.f, 0.f, 0.f));
  StepOnce();
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_GT(hit.sidewaysSlip, 0.f);
  RunSeconds(2.f);
  EXPECT_LT(std::fabs(car.body->velocity().x), 0.05f) << "lateral grip stops the slide";
}

TEST_F(WheelColliderTest, BrakeTorqueStopsTheWheelButNeverReversesIt) {
  MakeGround();
  Car car = MakeCar(0.f);
  RunSeconds(0.5f);
  car.body->SetVelocity(vec3(0.f, 0.f, 8.f));
  RunSeconds(0.5f);
  // Rolling at 8 m/s needs about 23 rad/s; this confirms the wheels are turning before they are
  // braked.
  ASSERT_GT(car.wheels[0]->angularVelocity(), 10.f);
  car.Brake(20000.f);
  // The brake is far stronger than one step needs to stop a wheel, so applied as a plain opposing
  // torque it would spin the wheel backwards. Checking after each frame catches even a brief
  // reversal.
  for (int i = 0; i < 300; ++i) {
    RunFrames(1);
    for (auto* w : car.wheels) ASSERT_GE(w->angularVelocity(), 0.f) << "frame " << i;
  }
  EXPECT_LT(glm::length(car.body->velocity()), 0.05f);
  // In the air, a spinning wheel is braked to a stop, not past it.
  car.Brake(0.f);
  // Lifts the car clear of the ground and, with gravity off and no velocity, keeps it there, so
  // only the brake acts on the spin.
  car.body->SetPosition(car.body->position() + vec3(0.f, 20.f, 0.f));
  car.body->SetUseGravity(false);
  car.body->SetVelocity(vec3(0.f));
  // Spins the wheel backwards this time, so the brake has to stop it from the negative side.
  car.wheels[0]->SetMotorTorque(-50.f);
  RunSeconds(0.5f);
  ASSERT_LT(car.wheels[0]->angularVelocity(), -1.f);
  EXPECT_FALSE(car.wheels[0]->isGrounded());
  car.wheels[0]->SetMotorTorque(0.f);
  car.wheels[0]->SetBrakeTorque(5000.f);
  for (int i = 0; i < 10; ++i) {
    RunFrames(1);
    ASSERT_LE(car.wheels[0]->angularVelocity(), 0.f);
  }
  // The brake must bring the spin to exactly zero, not leave it wavering around it.
  EXPECT_EQ(car.wheels[0]->angularVelocity(), 0.f);
}

TEST_F(WheelColliderTest, CarIsStableStraightAtOneHundredMetresPerSecond) {
  MakeGround();
  // The ground reaches z -1500..1500. Starting near one end leaves room for the kilometre covered
  // in ten seconds.
  Car car = MakeCar(0.f, Quaternion::identity, vec3(0.f, 0.f, -1400.f));
  RunSeconds(0.5f);
  car.body->SetVelocity(vec3(0.f, 0.f, 100.f));
  for (int i = 0; i < 60 * 10; ++i) {
    // A motor that holds 100 m/s against the rolling losses.
    float speed = car.body->velocity().z;
    // Each m/s below 100 asks for 400 N m on all four wheels, so the limit of 1500 is reached at
    // an error of 3.75 m/s.
    car.Motor(std::clamp((100.f - speed) * 400.f, -1500.f, 1500.f), true, true);
    RunFrames(1);
    ASSERT_TRUE(ptest::Finite(car.body->position())) << "frame " << i;
    ASSERT_TRUE(AllGrounded(car)) << "frame " << i;
    // The car may tilt by no more than about 8 degrees.
    ASSERT_GT(car.body->transform().up().y, 0.99f) << "frame " << i;
  }
  EXPECT_NEAR(car.body->velocity().z, 100.f, 2.f);
  // Straight: heading within half a degree after a kilometre.
  EXPECT_LT(std::fabs(car.body->transform().forward().x), 0.009f);
  EXPECT_LT(std::fabs(car.body->position().x), 2.f);
  EXPECT_LT(glm::length(car.body->angularVelocity()), 0.05f);
}

TEST_F(WheelColliderTest, SteeringTurnsTheCarTowardsTheSteeredSide) {
  MakeGround();
  Car car = MakeCar(0.f);
  RunSeconds(0.5f);
  car.body->SetVelocity(vec3(0.f, 0.f, 10.f));
  // Only the front pair steers, while the rear pair drives.
  car.wheels[0]->SetSteerAngle(15.f);
  car.wheels[1]->SetSteerAngle(15.f);
  car.Motor(300.f);
  RunSeconds(2.f);
  EXPECT_GT(car.body->position().x, 1.f) << "positive steer turns right (+x)";
  // Positive yaw swings +z towards +x, so the car really turns right and does not merely drift
  // that way.
  EXPECT_GT(car.body->angularVelocity().y, 0.1f);
}

TEST_F(WheelColliderTest, SettingCurvesEveryStepKeepsTheWheelState) {
  MakeGround();
  Car car = MakeCar(0.f);
  RunSeconds(0.5f);
  car.body->SetVelocity(vec3(0.f, 0.f, 10.f));
  RunSeconds(0.5f);
  float spin = car.wheels[0]->angularVelocity();
  // Setting the same curve again must not rebuild the wheel and lose its spin or ground contact.
  // No step runs in between, so the spin must match exactly.
  for (int i = 0; i < 5; ++i) car.wheels[0]->SetForwardFriction(car.wheels[0]->forwardFriction());
  EXPECT_EQ(car.wheels[0]->angularVelocity(), spin);
  EXPECT_TRUE(car.wheels[0]->isGrounded());
}

TEST_F(WheelColliderTest, WheelInTheAirReportsNoGroundAndZeroHit) {
  Car car = MakeCar(50.f);
  RunFrames(2);
  WheelHit hit;
  // A leftover value, so that the zero below proves a failed call clears the hit.
  hit.force = 5.f;
  EXPECT_FALSE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.force, 0.f);
  EXPECT_EQ(hit.collider, nullptr);
  vec3 p;
  quat q;
  car.wheels[0]->GetWorldPose(p, q);
  // With nothing to push against, the wheel hangs the full 0.3 m of travel below its origin, which
  // is level with the body's centre.
  EXPECT_NEAR(p.y, car.body->position().y - 0.3f, 1e-3f) << "hangs at full extension";
}

}  // namespace

namespace {

class WheelSpinTest : public ptest::PhysicsTest {};

TEST_F(WheelSpinTest, MotorTorqueOfMassTimesSlipOverRadiusAndStepAddsThatSlipInOneStep) {
  Physics::SetGravity(vec3(0.f));
  Car car = MakeCar(100.f);  // far above any ground
  WheelCollider& w = *car.wheels[0];
  const float slip = 6.f;    // m/s of surface speed wanted
  // With the fixture's wheel this is 3.5 * 6 / (0.35 * 0.02) = 3000 N m. Over one step it must
  // give 6 / 0.35, about 17.1 rad/s, which holds only if the wheel's inertia is numerically equal
  // to its mass, without a radius squared factor.
  w.SetMotorTorque(w.mass() * slip / (w.radius() * 0.02f));
  // Damping would take away part of the spin and spoil the exact sum.
  w.SetWheelDampingRate(0.f);
  StepOnce();
  EXPECT_NEAR(w.angularVelocity() * w.radius(), slip, 1e-3f);
  EXPECT_NEAR(w.rpm(), w.angularVelocity() * 60.f / (2.f * Mathf::PI), 1e-3f);
}

}  // namespace

namespace {

class WheelLoadTest : public ptest::PhysicsTest {};

// A pitched body's forward speed must not read as suspension travel: at speed, under hard
// wheelspin, the car rides at its resting height with every wheel down.
TEST_F(WheelLoadTest, CarRidesAtItsRestHeightUnderWheelspinAtSpeed) {
  // The rows are the usual wheel, the same wheel with its force application point moved by 0.3,
  // and a much heavier wheel.
  struct Case {
    float wheelMass, appPoint;
  } cases[] = {{3.5f, 0.f}, {3.5f, 0.3f}, {20.f, 0.f}};
  for (const Case& c : cases) {
    // Rebuilds the world for each row so that no earlier car remains on the track.
    App::Shutdown();
    system_ = std::make_shared<PhysicsSystem>();
    App::AddSystem(system_);
    MakeGround();
    Car car = MakeCar(0.f, Quaternion::identity, vec3(0.f, 0.f, -1400.f));
    for (auto* w : car.wheels) {
      w->SetMass(c.wheelMass);
      w->SetForceAppPointDistance(c.appPoint);
    }
    RunSeconds(0.5f);
    // The resting height is measured for each row, so the check does not depend on where a given
    // set-up settles.
    const float rest = car.body->position().y;
    car.body->SetVelocity(vec3(0.f, 0.f, 60.f));
    // 3000 N m on each wheel is more than the tyres can pass on, so all four spin up.
    car.Motor(3000.f, true, true);
    for (int i = 0; i < 180; ++i) {
      RunFrames(1);
      ASSERT_TRUE(std::all_of(car.wheels.begin(), car.wheels.end(), [](auto* w) { return w->isGrounded(); }))
          << "mass " << c.wheelMass << " frame " << i;
      // One centimetre is a small part of the 0.3 m travel, so even a slight lift or squat fails.
      ASSERT_NEAR(car.body->position().y, rest, 0.01f) << "mass " << c.wheelMass << " frame " << i;
    }
    WheelHit hit;
    ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
    EXPECT_LT(hit.forwardSlip, -1.f) << "the wheels spin";
  }
}

}  // namespace

namespace {

class WheelStraightTest : public ptest::PhysicsTest {};

// The wheels of an axle share their sideways work evenly, so a symmetric car on a flat road
// keeps its line: no steady yaw from the order the wheels are solved in.
TEST_F(WheelStraightTest, SymmetricCarHoldsItsLineAtCruise) {
  MakeGround();
  Car car = MakeCar(0.f, Quaternion::identity, vec3(0.f, 0.f, -1400.f));
  RunSeconds(0.5f);
  for (int i = 0; i < 60 * 20; ++i) {
    // Holds 25 m/s with the rear wheels only: 300 N m for each m/s of error, limited to 800, which
    // is what pulls the car away from rest.
    car.Motor(std::clamp((25.f - car.body->velocity().z) * 300.f, -800.f, 800.f));
    RunFrames(1);
  }
  EXPECT_NEAR(car.body->velocity().z, 25.f, 0.5f);
  EXPECT_LT(std::fabs(car.body->position().x), 0.1f) << "after about 450 m";
  // A heading component of 1e-3 is about 0.06 degrees.
  EXPECT_LT(std::fabs(car.body->transform().forward().x), 1e-3f);
}

}  // namespace

namespace {

class WheelBrakeTest : public ptest::PhysicsTest {};

// A brake stronger than what the tyre can pass on locks the wheel, even though it could not
// stop the car within one step: the car skids on locked wheels.
TEST_F(WheelBrakeTest, BrakeAboveTheTyresGripLocksTheWheel) {
  MakeGround();
  Car car = MakeCar(0.f);
  RunSeconds(0.5f);
  car.body->SetVelocity(vec3(0.f, 0.f, 20.f));
  // Gives the wheels time to reach rolling speed, about 57 rad/s, so that the lock comes from the
  // brake and not from a wheel that never turned.
  RunSeconds(0.5f);
  car.Brake(3000.f);  // N m; the tyre passes on at most mu * N * r, about 1300..1700 N m
  RunSeconds(0.3f);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  // Locked means exactly zero, with the road still trying to turn the wheel.
  EXPECT_EQ(car.wheels[0]->angularVelocity(), 0.f);
  EXPECT_GT(hit.forwardSlip, 10.f) << "skidding";
  // Sliding at 0.75 g for 0.3 s takes off about 2.2 m/s, which brings 20 down to about 17.8.
  EXPECT_LT(car.body->velocity().z, 18.f);
  // Sliding friction of the road tyre (0.75) stops it from 20 m/s in about 2.7 s.
  RunSeconds(4.f);
  EXPECT_LT(glm::length(car.body->velocity()), 0.05f);
}

}  // namespace
