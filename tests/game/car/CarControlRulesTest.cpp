/*
 * Checks the rules that turn pedal, gear, axle balance and ground contact into motor and brake
 * slips for each wheel, on a bare controller without a scene or a car. Most tests hand
 * DriveWheelSlips a made-up ground contact together with motor and brake values, which it rewrites
 * in place; ComputeAxleSlips has to run first where those values come from the pedal and gear. The
 * flags in outputs() can outlast the call that raised them, so the order of calls within a test
 * matters. The anti-lock hold lives in a state object that the caller passes from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/core/Debug.h"
#include "support/GameTest.h"

namespace {
using Ground = CarControl::WheelGround;

// The defaults describe a wheel that rolls without slipping, so the anti-lock test stays quiet
// unless a test passes a forward slip. gripSlip is left at its own default and is set by the test
// that needs it.
Ground OnGround(float speed, float peak = 4.f, float max = 8.f, float forwardSlip = 0.f) {
  Ground g;
  g.grounded = true;
  g.groundSpeed = speed;
  g.peakSlip = peak;
  g.maxSlip = max;
  g.forwardSlip = forwardSlip;
  return g;
}

class CarControlRules : public vtest::GameTest {
 protected:
  // GoogleTest builds a new fixture for each test, so tuning changes and raised flags do not carry
  // over to the next one.
  CarControl c;
};

TEST_F(CarControlRules, BalanceSplitsTheSlipBetweenTheAxles) {
  struct Case {
    float balance, front, back;
  };
  // Each axle keeps the full slip up to the middle and then fades linearly. At 0.25 the back gets
  // 10 x 2 x 0.25 = 5 while the front stays at 10; 0.75 mirrors this.
  for (const Case k : {Case{0.f, 10.f, 0.f}, Case{0.25f, 10.f, 5.f}, Case{0.5f, 10.f, 10.f}, Case{0.75f, 5.f, 10.f},
                       Case{1.f, 0.f, 10.f}}) {
    // Starting at -1 makes an output that was never written fail, even where the expected slip is
    // 0.
    float front = -1.f, back = -1.f;
    CarControl::setWheelBalance(k.balance, 10.f, front, back);
    EXPECT_FLOAT_EQ(front, k.front) << "balance " << k.balance;
    EXPECT_FLOAT_EQ(back, k.back) << "balance " << k.balance;
  }
}

TEST_F(CarControlRules, NoGearMeansNoMotorWhateverThePedal) {
  c.inputMotorTorque = 1.f;
  c.inputGear = 0;
  c.ComputeAxleSlips();
  EXPECT_FLOAT_EQ(c.slips.motor, 0.f);
  // The slips are copied because DriveWheelSlips changes its arguments. With no drive left on the
  // wheel, the rolling friction appears as its brake.
  float m = c.slips[CarWheelPosition::FL].motor, br = c.slips[CarWheelPosition::FL].brake;
  c.DriveWheelSlips(OnGround(0.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 0.f);
  EXPECT_FLOAT_EQ(br, c.tuning.rollingFrictionSlip);
  c.inputGear = -1;
  // A new gear reaches the slips only when they are computed again. The gear supplies the sign, so
  // a full pedal in reverse gives the full torque negated.
  c.ComputeAxleSlips();
  EXPECT_FLOAT_EQ(c.slips.motor, -c.tuning.MaxMotorTorque);
}

TEST_F(CarControlRules, TractionControlCapsAFullPedalAtThePeakSlip) {
  c.inputGear = 1;
  float m = 15.f, br = 0.f;
  // At a standstill the whole 15 is left as slip, and traction control cuts it to the peak of 4.
  // The wheel is driven, so no rolling friction is added to its brake.
  c.DriveWheelSlips(OnGround(0.f, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 4.f);
  EXPECT_TRUE(c.outputs().TCSActive);
  EXPECT_FLOAT_EQ(br, 0.f);

  c.autoMotorMax = false;
  m = 15.f;
  c.DriveWheelSlips(OnGround(3.f, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 12.f);  // MaxMotorTorque minus the ground speed
  EXPECT_FALSE(c.outputs().TCSActive);

  // A wheel already faster than the pedal asks for gets no drive and keeps the flag.
  c.autoMotorMax = true;
  m = 15.f;
  c.DriveWheelSlips(OnGround(0.f, 4.f), m, br, 0.f);  // capped again: the flag is up
  ASSERT_TRUE(c.outputs().TCSActive);
  br = 0.f;
  m = 2.f;
  // The pedal asks for 2 but the ground already moves at 3, which leaves nothing to drive with.
  // This path does not touch the traction flag, so the earlier call's value remains.
  c.DriveWheelSlips(OnGround(3.f, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 0.f);
  EXPECT_TRUE(c.outputs().TCSActive);
  EXPECT_FLOAT_EQ(br, c.tuning.rollingFrictionSlip);
}

TEST_F(CarControlRules, ReverseSlipKeepsItsSign) {
  c.inputGear = -1;
  float m = -15.f, br = 0.f;
  // The cap limits the size of the slip and not its signed value: -15 becomes -4. A plain minimum
  // with 4 would let the whole -15 through.
  c.DriveWheelSlips(OnGround(0.f, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, -4.f);
}

TEST_F(CarControlRules, DriveFadesToNothingAtTheSpeedLimits) {
  c.inputGear = 1;
  c.tuning.MaxSpeed = 60.f;
  float m = 15.f, br = 0.f;
  c.DriveWheelSlips(OnGround(60.f, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 0.f);
  // Half way between where the fade starts (15 - 4 = 11) and the limit: half the peak.
  m = 15.f;
  // The fade is (60 - 35.5) / (60 - 11) = 24.5 / 49 = 0.5, and half of the peak slip 4 is 2.
  c.DriveWheelSlips(OnGround(35.5f, 4.f), m, br, 0.f);
  EXPECT_NEAR(m, 2.f, 1e-4f);
  // Reversing uses the reverse limit.
  c.inputGear = -1;
  m = -15.f;
  // The ground speed is passed as a positive number although the wheel drives backwards; the gear
  // selects which limit applies.
  c.DriveWheelSlips(OnGround(c.tuning.MaxSpeedReversing, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 0.f);
  // Without a limit the drive stays at the peak share of the pedal.
  c.inputGear = 1;
  c.tuning.isMaxSpeedLimit = false;
  m = 15.f;
  // 15 minus a ground speed of 80 would be far below zero, so the expected 4 shows that a full
  // pedal still drives the wheel at this speed.
  c.DriveWheelSlips(OnGround(80.f, 4.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(m, 4.f);
}

TEST_F(CarControlRules, HandbrakeLocksABackWheelUpToItsMaximumSlipAndSkipsAbs) {
  float m = 0.f, br = 1.f;
  // A forward slip of 5 is far above the anti-lock threshold of 0.25, so the lowered flag shows
  // that the handbrake bypasses that test. The pedal's brake of 1 is replaced by the maximum slip
  // of 8.
  c.DriveWheelSlips(OnGround(10.f, 4.f, 8.f, 5.f), m, br, 1.f);
  EXPECT_FLOAT_EQ(br, 8.f + c.tuning.rollingFrictionSlip);
  EXPECT_FALSE(c.outputs().ABSActive);
}

TEST_F(CarControlRules, AbsReleasesAWheelWhoseSlipPassesTheThreshold) {
  float m = 0.f, br = 7.f;
  // The brake slip scales the test only up to a factor of 1. Unbounded, 7 x 0.2 = 1.4 would
  // already pass 0.25 and release the wheel.
  c.DriveWheelSlips(OnGround(20.f, 4.f, 8.f, 0.2f), m, br, 0.f);
  EXPECT_FALSE(c.outputs().ABSActive);
  EXPECT_FLOAT_EQ(br, 7.f + c.tuning.rollingFrictionSlip);
  // The previous call added rolling friction to br, so the pedal value is set again before each
  // call.
  br = 7.f;
  c.DriveWheelSlips(OnGround(20.f, 4.f, 8.f, 0.3f), m, br, 0.f);
  EXPECT_TRUE(c.outputs().ABSActive);
  EXPECT_FLOAT_EQ(br, c.tuning.rollingFrictionSlip);
  // A light brake slip scales the test: 0.5 x 0.3 stays below 0.25 (on a fresh controller,
  // whose flag is down; a physics step lowers it the same way before the wheels).
  CarControl light;
  br = 0.5f;
  light.DriveWheelSlips(OnGround(20.f, 4.f, 8.f, 0.3f), m, br, 0.f);
  EXPECT_FALSE(light.outputs().ABSActive);
  // Switched off, the wheel keeps its brake.
  c.autoBrakeMax = false;
  br = 7.f;
  c.DriveWheelSlips(OnGround(20.f, 4.f, 8.f, 3.f), m, br, 0.f);
  EXPECT_FLOAT_EQ(br, 7.f + c.tuning.rollingFrictionSlip);
}

TEST_F(CarControlRules, RollingFrictionScalesWithTheBrakeFactorAndOnlyOnUndrivenWheels) {
  c.inputGear = 1;
  c.tuning.brakeForceFactor = 2.f;
  float m = 0.f, br = 0.f;
  c.DriveWheelSlips(Ground{}, m, br, 0.f);
  EXPECT_FLOAT_EQ(br, 0.1f);
  m = 5.f;
  br = 0.f;
  c.DriveWheelSlips(Ground{}, m, br, 0.f);  // airborne: the slip passes unchanged
  EXPECT_FLOAT_EQ(m, 5.f);
  EXPECT_FLOAT_EQ(br, 0.f);
}

TEST_F(CarControlRules, EspBrakesTheBackWheelsWhenOnlyTheBackSlides) {
  c.tuning.MaxBrakeTorque = 10.f;
  c.slips[CarWheelPosition::BL].motor = c.slips[CarWheelPosition::BR].motor = 5.f;
  // The arguments are the slip sums of the front and the back axle. 12 is past the limit and 4 is
  // not, so the back is braked, with the front's sum as a percentage of the maximum: 10 x 4 / 100
  // = 0.4. Only the left wheel is braked and loses its drive.
  c.ApplyESP(4.f, 12.f);
  EXPECT_TRUE(c.outputs().underSteering);
  EXPECT_FALSE(c.outputs().overSteering);
  EXPECT_TRUE(c.outputs().ESPActive);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::BL].brake, 10.f * 4.f / 100.f);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::BR].brake, 0.f);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::BL].motor, 0.f);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::BR].motor, 5.f);
}

TEST_F(CarControlRules, EspBrakesTheFrontWheelsByTheBackSumWhenTheFrontSlides) {
  c.tuning.MaxBrakeTorque = 10.f;
  c.slips[CarWheelPosition::FL].motor = c.slips[CarWheelPosition::FR].motor = 5.f;
  // The roles are swapped: the front is past the limit and the back's sum sets the strength. Its
  // size counts, so -6 gives a positive brake of 10 x 6 / 100 = 0.6.
  c.ApplyESP(-11.f, -6.f);
  EXPECT_TRUE(c.outputs().overSteering);
  EXPECT_FALSE(c.outputs().underSteering);
  EXPECT_TRUE(c.outputs().ESPActive);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::FL].brake, 10.f * 6.f / 100.f);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::FR].brake, 0.f);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::FL].motor, 0.f);
  EXPECT_FLOAT_EQ(c.slips[CarWheelPosition::FR].motor, 5.f);
  // Neither 3 nor -9 passes the limit, so this call must also lower the flags that the previous
  // one raised.
  c.ApplyESP(3.f, -9.f);
  EXPECT_FALSE(c.outputs().ESPActive);
  EXPECT_FALSE(c.outputs().overSteering);
}

TEST_F(CarControlRules, AckermannTurnsTheInnerWheelFurtherThanTheOuter) {
  const float track = 1.6f, wheelbase = 2.8f;
  // The result holds the left wheel in x and the right wheel in y. Turning right, the right wheel
  // is the inner one and takes 0.5 x 45 = 22.5 degrees; the outer follows from track and wheelbase
  // at about 18.5.
  const engine::vec2 right = CarControl::AckermannAngles(0.5f, 45.f, 45.f, track, wheelbase);
  EXPECT_FLOAT_EQ(right.y, 22.5f);
  const float expectedOuter =
      std::atan(1.f / (track / wheelbase + std::tan((90.f - 22.5f) * engine::Mathf::Deg2Rad))) * engine::Mathf::Rad2Deg;
  EXPECT_NEAR(right.x, expectedOuter, 1e-4f);
  EXPECT_LT(right.x, right.y);
  const engine::vec2 left = CarControl::AckermannAngles(-0.5f, 45.f, 45.f, track, wheelbase);
  EXPECT_FLOAT_EQ(left.x, -22.5f);
  EXPECT_NEAR(left.y, -expectedOuter, 1e-4f);
  // The inner angle is capped.
  EXPECT_FLOAT_EQ(CarControl::AckermannAngles(1.f, 45.f, 30.f, track, wheelbase).y, 30.f);
  // Straight ahead must give exact zeros; the outer wheel's formula would need the tangent of 90
  // degrees here.
  EXPECT_EQ(CarControl::AckermannAngles(0.f, 45.f, 30.f, track, wheelbase), engine::vec2(0.f));
}

TEST_F(CarControlRules, TractionAxleSetsBalanceAndForceFactor) {
  // With one driven axle the force factor is 2, and with both driven it is 1.
  CarSetting::setCarTractionAxleType(c, TractionAxleType::Front);
  EXPECT_FLOAT_EQ(c.tuning.motorBalance, 0.f);
  EXPECT_FLOAT_EQ(c.tuning.motorForceFactor, 2.f);
  CarSetting::setCarTractionAxleType(c, TractionAxleType::Back);
  EXPECT_FLOAT_EQ(c.tuning.motorBalance, 1.f);
  EXPECT_FLOAT_EQ(c.tuning.motorForceFactor, 2.f);
  CarSetting::setCarTractionAxleType(c, TractionAxleType::FourDrive);
  EXPECT_FLOAT_EQ(c.tuning.motorBalance, 0.5f);
  EXPECT_FLOAT_EQ(c.tuning.motorForceFactor, 1.f);
  // FourDrive gives both axles the full slip.
  c.inputGear = 1;
  c.inputMotorTorque = 1.f;
  c.ComputeAxleSlips();
  EXPECT_FLOAT_EQ(c.slips.frontMotor, c.tuning.MaxMotorTorque);
  EXPECT_FLOAT_EQ(c.slips.backMotor, c.tuning.MaxMotorTorque);
  engine::Debug::Capture capture;
  // 7 is no axle type. The balance must stay at the 0.5 left by FourDrive, and the log, captured
  // from before the call, must name the number.
  CarSetting::setCarTractionAxleType(c, static_cast<TractionAxleType>(7));
  EXPECT_FLOAT_EQ(c.tuning.motorBalance, 0.5f);
  EXPECT_TRUE(capture.Contains("traction axle type 7"));
}
}  // namespace

TEST_F(CarControlRules, AbsBringsTheBrakeBackBelowTheGripItLockedAtAndLetsItCreepUp) {
  // The state carries one wheel's hold between calls, as a share of gripSlip. Zero means that
  // nothing limits the pedal.
  CarControl::AbsState abs;
  Ground locking = OnGround(20.f, 4.f, 8.f, 3.f);
  locking.gripSlip = 4.f;
  Ground rolling = OnGround(20.f, 4.f, 8.f, 0.1f);
  rolling.gripSlip = 4.f;
  float m = 0.f, br = 7.f;
  c.DriveWheelSlips(locking, m, br, 0.f, abs);
  EXPECT_FLOAT_EQ(br, c.tuning.rollingFrictionSlip);  // released while it spins up
  EXPECT_TRUE(abs.releasing);
  br = 7.f;
  // Once the wheel rolls again, the brake returns at the eased hold plus one creep step, times the
  // grip of 4, however much more the pedal asks. Each further rolling call adds one more creep
  // step.
  c.DriveWheelSlips(rolling, m, br, 0.f, abs);
  const float first = (CarControl::kAbsEase + CarControl::kAbsCreep) * 4.f;
  EXPECT_FLOAT_EQ(br, first + c.tuning.rollingFrictionSlip);
  EXPECT_TRUE(c.outputs().ABSActive);
  br = 7.f;
  c.DriveWheelSlips(rolling, m, br, 0.f, abs);
  EXPECT_FLOAT_EQ(br, first + CarControl::kAbsCreep * 4.f + c.tuning.rollingFrictionSlip);
  // Locking again eases the hold below where it was; a light pedal brakes freely again.
  br = 7.f;
  c.DriveWheelSlips(locking, m, br, 0.f, abs);
  // The right side is the hold after the two rolling calls, so locking again must have lowered it.
  EXPECT_LT(abs.hold, first / 4.f + CarControl::kAbsCreep);
  br = 1.f;
  // A pedal of 1 asks for less than the hold allows, so it passes unchanged and the hold is
  // cleared.
  c.DriveWheelSlips(rolling, m, br, 0.f, abs);
  EXPECT_FLOAT_EQ(br, 1.f + c.tuning.rollingFrictionSlip);
  EXPECT_FLOAT_EQ(abs.hold, 0.f);
}
