// The HUD's own rules, without a scene: the speedometer's gear bands, the steering wheel's
// turn, the tilt smoothing, the look stick's clamp, the assist lamps and the wait format.
#include <gtest/gtest.h>

#include <cmath>

#include "hud/UIJoyStick.h"
#include "hud/UIPlay.h"
#include "hud/UIPlayDailyGift.h"
#include "hud/UIPlaySpeedShow.h"
#include "hud/UIPlaySteer.h"
#include "hud/UISteerWheel.h"

using engine::vec2;

namespace {
struct BarCase {
  int gear;
  float speed;
  int width;
};

TEST(UIPlaySpeedShowTest, TheBarFollowsEachGearsBandAndIsClampedAtBothEnds) {
  const BarCase cases[] = {
      {2, 45.f, 127},   // (45 - 25) / (85 - 25) + 0.35
      {0, 80.f, 0},     // neutral is empty
      {-1, 30.f, 112},  // reverse: 30 / 60 + 0.1
      {-1, 60.f, 187},  // reverse tops out
      {1, 1.f, 65},     // gear 1 at its lower bound: 0.35 of the bar
      {1, 60.f, 187},   // ... full at up[2] = 60
      {6, 130.f, 65},   // gear 6's band starts at down[5] = 130
      {6, 241.f, 187},  // ... and is full past 0.65 of the way to up[7] = 300
      {6, 240.f, 186},
      {6, 500.f, 187},  // clamped at full
      {3, 0.f, 0},      // below the band: clamped at empty
  };
  for (const BarCase& c : cases) {
    EXPECT_EQ(UIPlaySpeedShow::BarWidth(c.gear, c.speed), c.width) << "gear " << c.gear << " at " << c.speed;
  }
}

TEST(UIPlaySpeedShowTest, SpeedsOutsideZeroTo599KeepTheLabelAndGearsReadRToSix) {
  ASSERT_NE(UIPlaySpeedShow::SpeedText(599.9f), nullptr);
  EXPECT_EQ(*UIPlaySpeedShow::SpeedText(599.9f), "599");
  EXPECT_EQ(*UIPlaySpeedShow::SpeedText(0.f), "0");
  EXPECT_EQ(UIPlaySpeedShow::SpeedText(600.f), nullptr);
  EXPECT_EQ(UIPlaySpeedShow::SpeedText(-0.5f), nullptr);
  EXPECT_EQ(UIPlaySpeedShow::SpeedText(std::nanf("")), nullptr);
  EXPECT_EQ(UIPlaySpeedShow::GearText(-1), "R");
  EXPECT_EQ(UIPlaySpeedShow::GearText(0), "0");
  EXPECT_EQ(UIPlaySpeedShow::GearText(6), "6");
}

// The pointer at `degrees` round the wheel's centre (0 = straight up, positive anticlockwise).
vec2 Round(float degrees, float radius = 60.f) {
  const float a = (90.f + degrees) * engine::Mathf::Deg2Rad;
  return vec2(std::cos(a), std::sin(a)) * radius;
}

TEST(UISteerWheelTest, TheTurnFollowsThePointerRoundTheCentreUpToFullLock) {
  const vec2 o(0.f);
  EXPECT_NEAR(UISteerWheel::TurnBy(0.f, 120.f, o, Round(0.f), Round(30.f)), 30.f, 1e-3f);
  EXPECT_NEAR(UISteerWheel::TurnBy(0.f, 120.f, o, Round(0.f), Round(-30.f)), -30.f, 1e-3f);
  EXPECT_FLOAT_EQ(UISteerWheel::TurnBy(110.f, 120.f, o, Round(0.f), Round(40.f)), 120.f);
  EXPECT_FLOAT_EQ(UISteerWheel::TurnBy(-110.f, 120.f, o, Round(0.f), Round(-40.f)), -120.f);
  // A press on the centre gives no direction, so no turn.
  EXPECT_FLOAT_EQ(UISteerWheel::TurnBy(20.f, 120.f, o, o, Round(40.f)), 20.f);
}

TEST(UISteerWheelTest, FourDegreesSteerNothingAndSixtyHalfTheLock) {
  EXPECT_FLOAT_EQ(UISteerWheel::SteerOf(4.f, 120.f), 0.f);
  EXPECT_FLOAT_EQ(UISteerWheel::SteerOf(-4.9f, 120.f), 0.f);
  EXPECT_FLOAT_EQ(UISteerWheel::SteerOf(60.f, 120.f), 0.5f);
  EXPECT_FLOAT_EQ(UISteerWheel::SteerOf(-120.f, 120.f), -1.f);
}

TEST(UIPlaySteerTest, TiltBelowTheDeadZoneDecaysTheSteeringAndAboveItIsFollowed) {
  const float dt = 1.f / 60.f;
  float smooth = 0.5f;
  smooth = UIPlaySteer::TiltStep(smooth, 0.049f, dt);
  EXPECT_NEAR(smooth, 0.5f * (1.f - 10.f * dt), 1e-5f) << "0.049 g counts as level";
  smooth = UIPlaySteer::TiltStep(0.f, -0.3f, dt);
  EXPECT_NEAR(smooth, -0.3f * 10.f * dt, 1e-5f);
  EXPECT_FLOAT_EQ(UIPlaySteer::TiltStep(0.f, 0.6f, 0.5f), 0.6f) << "the smoothing share is clamped to 1";
}

TEST(UIJoyStickTest, TheThumbIsClampedByItsAxis) {
  using Axis = UIJoyStick::AxisType;
  const vec2 far(300.f, 400.f);
  const vec2 normal = UIJoyStick::Clamp(far, 100.f, Axis::Normal);
  EXPECT_NEAR(normal.x, 60.f, 1e-3f);
  EXPECT_NEAR(normal.y, 80.f, 1e-3f);
  EXPECT_EQ(UIJoyStick::Clamp(far, 100.f, Axis::OnlyX), vec2(100.f, 0.f));
  EXPECT_EQ(UIJoyStick::Clamp(far, 100.f, Axis::OnlyY), vec2(0.f, 100.f));
  EXPECT_EQ(UIJoyStick::Clamp(vec2(10.f, -20.f), 100.f, Axis::Normal), vec2(10.f, -20.f));
}

TEST(UIPlayTest, LampsAreGrayWhenOffRedWhileWorkingElseGreen) {
  EXPECT_STREQ(UIPlay::LampSprite(false, true), "Light_gray");
  EXPECT_STREQ(UIPlay::LampSprite(true, true), "Light_red");
  EXPECT_STREQ(UIPlay::LampSprite(true, false), "Light_green");
}

TEST(UIPlayDailyGiftTest, WaitsReadMinutesAndSeconds) {
  EXPECT_EQ(UIPlayDailyGift::FormatWait(60.f), "01:00");
  EXPECT_EQ(UIPlayDailyGift::FormatWait(59.99f), "00:59");
  EXPECT_EQ(UIPlayDailyGift::FormatWait(185.f), "03:05");
  EXPECT_EQ(UIPlayDailyGift::FormatWait(-1.f), "00:00");
}
}  // namespace
