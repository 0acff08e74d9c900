// Short drives on the test track with a real car prefab, the wheel physics and the player's
// input behaviour (keys W A S D and the handbrake key).
#include <gtest/gtest.h>

#include <cmath>

#include "car/CarControl.h"
#include "car/CarGearDetect.h"
#include "car/CarSetting.h"
#include "car/CarWheel.h"
#include "engine/core/GameObject.h"
#include "frame/GameControl.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "input/CarExtremeInputUI.h"
#include "scenes/SceneBuilder.h"
#include "scenes/TestTrack.h"
#include "support/GameTest.h"

namespace {
using engine::Input;
using engine::KeyCode;
using engine::vec3;

// Each Spawn loads the scene again and replaces the three pointers, so anything a test fetched
// from the previous car must be fetched again.
class CarDrivingScenario : public vtest::GameTest {
 protected:
  // The key is pressed before the half second of settling, so a handbrake already holds while the
  // car drops onto its springs. It stays down until the test releases it. A failed ASSERT here
  // ends only this helper and not the calling test.
  void Spawn(int model, const vec3& at, float yaw = 0.f, KeyCode heldFromStart = KeyCode::None) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
    car_ = TestTrack::SpawnCar(model, at, yaw);
    ASSERT_NE(car_, nullptr);
    control_ = car_->GetComponent<CarControl>();
    body_ = car_->GetComponent<engine::Rigidbody>();
    if (heldFromStart != KeyCode::None) Input::SetKey(heldFromStart, true);
    RunSeconds(0.5f);
  }
  void Hold(KeyCode key, float seconds) {
    Input::SetKey(key, true);
    RunSeconds(seconds);
    Input::SetKey(key, false);
    // One more frame lets the input behaviour see the released key before the test goes on.
    RunFrames(1);
  }
  float Speed() const { return engine::Vector3::Magnitude(body_->velocity()); }
  // The sign tells the direction: negative means rolling backwards, which Speed cannot show.
  float ForwardSpeed() const { return engine::Vector3::Dot(body_->velocity(), car_->transform().forward()); }
  vec3 Position() const { return car_->transform().position(); }
  int GroundedWheels() const {
    int n = 0;
    for (auto* w : car_->GetComponentsInChildren<engine::WheelCollider>()) n += w->isGrounded() ? 1 : 0;
    return n;
  }

  engine::GameObject* car_ = nullptr;
  CarControl* control_ = nullptr;
  engine::Rigidbody* body_ = nullptr;
};

TEST_F(CarDrivingScenario, HoldingWDrivesForwardInAForwardGear) {
  Spawn(7, TestTrack::kSpawn);
  const vec3 start = Position();
  Input::SetKey(KeyCode::W, true);
  RunSeconds(2.f);
  EXPECT_EQ(control_->inputGear, 1);
  EXPECT_GT(ForwardSpeed(), 3.f);
  EXPECT_GT(Position().z - start.z, 2.f);
  // No steering key is down, so the car may drift less than 1 m sideways.
  EXPECT_LT(std::fabs(Position().x - start.x), 1.f);
  EXPECT_GE(car_->GetComponent<CarGearDetect>()->currentGearNum, 1);
  Input::SetKey(KeyCode::W, false);
}

TEST_F(CarDrivingScenario, TheBackPedalBrakesAMovingCarToRestWithoutReversing) {
  Spawn(7, TestTrack::kSpawn);
  Hold(KeyCode::W, 2.f);
  ASSERT_GT(ForwardSpeed(), 3.f);
  Input::SetKey(KeyCode::S, true);
  // The time limit makes a car that never stops fail the test instead of looping forever.
  float time = 0.f;
  // Until the car counts as at rest, the back pedal brakes; at rest it would choose reverse.
  while (ForwardSpeed() > CarExtremeInputUI::SPEEDMIN && time < 6.f) {
    RunFrames(1);
    time += kFrame;
    // The speed is tested again because the frame just run may have brought the car to rest, where
    // the same pedal may already have chosen reverse.
    if (ForwardSpeed() > CarExtremeInputUI::SPEEDMIN) {
      EXPECT_EQ(control_->inputGear, 1) << "the back pedal must brake while rolling forward";
    }
  }
  // The key must go up as soon as the car is at rest; held longer, it would drive the car
  // backwards and break the final speed check.
  Input::SetKey(KeyCode::S, false);
  RunFrames(1);
  EXPECT_LT(time, 6.f);
  RunSeconds(0.5f);
  EXPECT_LT(Speed(), 0.5f);
}

TEST_F(CarDrivingScenario, TheBackPedalAtRestReverses) {
  Spawn(7, TestTrack::kSpawn);
  const vec3 start = Position();
  Input::SetKey(KeyCode::S, true);
  RunSeconds(2.f);
  EXPECT_EQ(control_->inputGear, -1);
  EXPECT_LT(ForwardSpeed(), -0.5f);
  EXPECT_LT(Position().z, start.z - 0.3f);
  // CarGearDetect keeps a gear number of its own besides inputGear, and it gets a further 0.4 s
  // before it is checked.
  RunSeconds(0.4f);
  EXPECT_EQ(car_->GetComponent<CarGearDetect>()->currentGearNum, -1);
  Input::SetKey(KeyCode::S, false);
}

TEST_F(CarDrivingScenario, SteeringRightTurnsTheCarRight) {
  Spawn(7, TestTrack::kSpawn);
  Input::SetKey(KeyCode::W, true);
  RunSeconds(1.f);
  Input::SetKey(KeyCode::D, true);
  RunSeconds(2.f);
  EXPECT_GT(control_->outputs().steerR, 5.f);
  EXPECT_GT(control_->outputs().steerR, control_->outputs().steerL);  // the inner wheel turns further
  // DeltaAngle brings the yaw into -180 to 180. Without it a slight left turn, such as 350
  // degrees, would pass as more than 10.
  const float yaw = engine::Mathf::DeltaAngle(0.f, car_->transform().eulerAngles().y);
  EXPECT_GT(yaw, 10.f);
  EXPECT_GT(Position().x, 0.5f);
  Input::SetKey(KeyCode::D, false);
  Input::SetKey(KeyCode::W, false);
}

TEST_F(CarDrivingScenario, HardBrakingRaisesTheAbsFlagOnlyWithAbsOn) {
  for (bool abs : {true, false}) {
    Spawn(8, TestTrack::kSpawn);
    // Top-grade brakes ask more than the tyres hold, so the wheels would lock.
    car_->GetComponent<CarSetting>()->ApplyGrades(1, 1, 10);
    car_->GetComponent<CarSetting>()->setCarABS(abs);
    Hold(KeyCode::W, 3.f);
    ASSERT_GT(ForwardSpeed(), 8.f);
    Input::SetKey(KeyCode::S, true);
    // The flag may be up for only some frames of the stop, so it is gathered on every frame and
    // not read once at the end.
    bool seen = false;
    for (int f = 0; f < 120 && ForwardSpeed() > 0.5f; ++f) {
      RunFrames(1);
      seen = seen || control_->outputs().ABSActive;
    }
    Input::SetKey(KeyCode::S, false);
    RunFrames(1);
    // Comparing with abs checks both directions: the flag must appear with the system on and must
    // not appear with it off.
    EXPECT_EQ(seen, abs) << "ABS switched " << (abs ? "on" : "off");
  }
}

TEST_F(CarDrivingScenario, AHandbrakedCarHoldsOnTheTenPercentSlope) {
  // Parked half way up the slope, facing uphill, with the handbrake on from the start.
  const float run = TestTrack::kSlopeLength * 0.5f;
  // The grade is a percentage, so the height is the run times grade / 100: at 10 percent, 20 m
  // along is 2 m up. The extra 0.05 m starts the car just above the surface and not inside it.
  const vec3 onSlope = TestTrack::kSlopeFoot + vec3(0.f, run * TestTrack::kSlopeGrade / 100.f + 0.05f, run);
  Spawn(8, onSlope, 0.f, CarExtremeInputUI::HandBrakeKey());
  const vec3 held = Position();
  // The handbrake has been on since before the car settled, so these 3 s measure holding alone,
  // without the first drop.
  RunSeconds(3.f);
  EXPECT_LT(engine::Vector3::Distance(Position(), held), 0.1f);
  EXPECT_GT(control_->inputHandBrakeTorque, 0.f);
  Input::SetKey(CarExtremeInputUI::HandBrakeKey(), false);
  // Released, the car rolls back down.
  RunSeconds(2.f);
  // Uphill is +z, so rolling back down shows as a smaller z.
  EXPECT_LT(Position().z, held.z - 0.3f);
}

TEST_F(CarDrivingScenario, ACarDrivenOffTheRampLandsOnItsWheels) {
  // The car starts 25 m before the foot of the ramp to have a run-up.
  Spawn(6, TestTrack::kRampFoot + vec3(0.f, 0.f, -25.f));
  Input::SetKey(KeyCode::W, true);
  bool airborne = false;
  // The drive ends 25 m past the ramp, or after 480 frames if the car never gets there.
  for (int f = 0; f < 8 * 60 && Position().z < TestTrack::kRampFoot.z + TestTrack::kRampLength + 25.f; ++f) {
    RunFrames(1);
    // All wheels may be off the ground only briefly, so every frame is sampled.
    airborne = airborne || GroundedWheels() == 0;
  }
  Input::SetKey(KeyCode::W, false);
  RunSeconds(2.f);
  EXPECT_TRUE(airborne) << "the car should leave the ground off the ramp";
  EXPECT_GT(Position().z, TestTrack::kRampFoot.z + TestTrack::kRampLength);
  // An upward component above 0.9 means that the car leans less than about 26 degrees.
  EXPECT_GT(car_->transform().up().y, 0.9f);
  EXPECT_EQ(GroundedWheels(), 4);
}

TEST_F(CarDrivingScenario, RecoveryUnderARoofPutsTheCarJustBelowIt) {
  Spawn(1, TestTrack::kSpawn + vec3(20.f, 0.f, 20.f));
  // Recovery normally lifts the car 3 m, which is where this roof is placed. The car must
  // therefore stop half a metre lower, at 3 - 0.5 = 2.5.
  SceneBuilder::Wall(Position() + vec3(0.f, 3.f, 0.f), vec3(6.f, 0.5f, 8.f), 0.f, "Roof");
  RunFrames(1);
  car_->GetComponent<CarSetting>()->UseTrailer();
  EXPECT_NEAR(Position().y, 3.f - 0.5f, 0.02f);
}

TEST_F(CarDrivingScenario, TheSameDriveGivesTheSameCarStateEveryTime) {
  auto drive = [this] {
    Spawn(4, TestTrack::kSpawn);
    Input::SetKey(KeyCode::W, true);
    RunSeconds(1.5f);
    Input::SetKey(KeyCode::A, true);
    RunSeconds(1.f);
    Input::SetKey(KeyCode::A, false);
    Input::SetKey(KeyCode::W, false);
    RunSeconds(0.5f);
    return std::make_pair(Position(), body_->velocity());
  };
  const auto first = drive();
  // The fixture is torn down and set up by hand, so the second drive starts from the same state as
  // a new test and not from what the first one left.
  TearDown();
  SetUp();
  const auto second = drive();
  // The comparison has no tolerance: any state carried over, or any step that varies between runs,
  // makes it fail.
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

TEST_F(CarDrivingScenario, PauseFreezesTheCarAndResumeGivesItsMotionBack) {
  Spawn(2, TestTrack::kSpawn);
  Input::SetKey(KeyCode::W, true);
  RunSeconds(1.5f);
  // Taken immediately before the pause, this is the motion that resuming has to restore.
  const vec3 velocity = body_->velocity();
  ASSERT_GT(engine::Vector3::Magnitude(velocity), 1.f);
  auto* gear = car_->GetComponent<CarGearDetect>();
  const int gearBefore = gear->currentGearNum;
  GameControl::OnPauseGame.Raise();
  EXPECT_FALSE(control_->enabled());
  EXPECT_FALSE(gear->enabled()) << "the gear shown holds while paused";
  // W is still held down, so the zero comes from the pause and not from a released key.
  EXPECT_FLOAT_EQ(car_->GetComponent<CarExtremeInputUI>()->inputMotorTorque, 0.f);
  const vec3 paused = Position();
  RunSeconds(0.5f);
  // It may settle on its springs, but it does not drive on.
  EXPECT_LT(engine::Vector3::Distance(Position(), paused), 0.2f);
  // Measured after the springs have had half a second to settle, so the second check can be ten
  // times tighter than the first.
  const vec3 frozen = Position();
  RunSeconds(1.f);
  EXPECT_LT(engine::Vector3::Distance(Position(), frozen), 0.02f);
  EXPECT_EQ(gear->currentGearNum, gearBefore);
  GameControl::OnResumeGame.Raise();
  EXPECT_TRUE(control_->enabled());
  EXPECT_TRUE(gear->enabled());
  // No frame runs between the resume event and this check, so the velocity must be restored while
  // the event is handled.
  EXPECT_LT(engine::Vector3::Distance(body_->velocity(), velocity), 0.01f);
  Input::SetKey(KeyCode::W, false);
}

TEST_F(CarDrivingScenario, TheLowFrictionPatchSoftensTheTyresAndAsphaltDoesNot) {
  Spawn(7, TestTrack::kPatchCenter);
  auto* wheel = car_->GetComponentInChildren<CarWheel>();
  // The stiffness factor is the mean of the patch's friction and 1: a friction of 0.4, for
  // example, would give 0.7.
  const float factor = (TestTrack::kPatchFriction + 1.f) * 0.5f;
  EXPECT_NEAR(wheel->getWheelCollider()->forwardFriction().stiffness, wheel->forwardStinessFac * factor, 1e-6f);
  EXPECT_NEAR(wheel->getWheelCollider()->sidewaysFriction().stiffness, wheel->sideStinessFac * factor, 1e-6f);
  Spawn(7, TestTrack::kSpawn);
  wheel = car_->GetComponentInChildren<CarWheel>();
  // On asphalt the factor is 1, so the wheel keeps its own stiffness.
  EXPECT_FLOAT_EQ(wheel->getWheelCollider()->forwardFriction().stiffness, wheel->forwardStinessFac);
}

TEST_F(CarDrivingScenario, RecoveryLiftsAndStandsTheCarUpright) {
  Spawn(1, TestTrack::kSpawn + vec3(20.f, 0.f, 20.f));
  // A roll of 170 degrees puts the car almost on its roof. Recovery must remove the roll but keep
  // the heading of 30 degrees.
  car_->transform().SetEulerAngles(vec3(0.f, 30.f, 170.f));
  car_->GetComponent<CarSetting>()->UseTrailer();
  EXPECT_NEAR(Position().y, CarSetting::kRecoveryLift, 1e-3f) << "3 m above the road";
  EXPECT_NEAR(car_->transform().up().y, 1.f, 1e-3f);
  EXPECT_NEAR(car_->transform().eulerAngles().y, 30.f, 0.1f);
}

TEST_F(CarDrivingScenario, RecoveryPutsTheCarAboveTheRoadEvenFromJustBelowItsSurface) {
  Spawn(1, TestTrack::kSpawn + vec3(20.f, 0.f, 20.f));
  auto* setting = car_->GetComponent<CarSetting>();
  // The road is now above the car's origin, so a search straight down from there would miss it.
  // The two depths cover a car barely sunk in and one well below.
  for (float below : {0.001f, 0.3f}) {
    car_->transform().SetPosition(vec3(Position().x, -below, Position().z));
    setting->UseTrailer();
    EXPECT_NEAR(Position().y, CarSetting::kRecoveryLift, 1e-3f) << below << " m below the road";
  }
  // Recovered over and over, mid-fall or settled, it always ends on its wheels on the road.
  for (int i = 0; i < 10; ++i) {
    setting->UseTrailer();
    EXPECT_NEAR(Position().y, CarSetting::kRecoveryLift, 1e-3f) << "recovery " << i;
    // Even rounds wait 2 s, long enough to land. Odd rounds wait 0.3 s, while a fall from 3 m
    // takes about 0.8 s under normal gravity, so the next recovery catches the car in the air.
    RunSeconds(i % 2 ? 0.3f : 2.f);
  }
  // The last round waited only 0.3 s, so the car needs this time to land before its wheels are
  // counted.
  RunSeconds(2.f);
  EXPECT_GT(Position().y, -0.05f);
  EXPECT_EQ(GroundedWheels(), 4);
}
TEST_F(CarDrivingScenario, EveryCarParkedOnTheHandbrakeStaysPutOnTheSlopeForAMinuteWhicheverWayItFaces) {
  const float run = TestTrack::kSlopeLength * 0.5f;
  const vec3 onSlope = TestTrack::kSlopeFoot + vec3(0.f, run * TestTrack::kSlopeGrade / 100.f + 0.05f, run);
  // Eight cars in twelve headings make 96 separate spawns, each followed by more than a minute of
  // simulated time.
  for (int model = 1; model <= 8; ++model) {
    // Uphill, across the slope, downhill and every heading between, 30 degrees apart.
    for (int yaw = 0; yaw < 360; yaw += 30) {
      Spawn(model, onSlope, static_cast<float>(yaw), CarExtremeInputUI::HandBrakeKey());
      // The car starts slightly above the slope, so its drop and first spring movement are kept
      // out of the measured distance.
      RunSeconds(4.f);  // settled on its springs
      const vec3 parked = Position();
      RunSeconds(60.f);
      // The long wait exposes slow creep: at only 1 mm per second the car would move 6 cm and fail
      // the 1 cm limit.
      EXPECT_LT(engine::Vector3::Distance(Position(), parked), 0.01f) << "car " << model << " facing " << yaw;
      // The handbrake key is released and a frame is run, so the next car starts with a new key
      // press.
      Input::SetKey(CarExtremeInputUI::HandBrakeKey(), false);
      RunFrames(1);
    }
  }
}
}  // namespace
