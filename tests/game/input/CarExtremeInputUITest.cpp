#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "input/CarExtremeInputUI.h"
#include "support/GameTest.h"

namespace {
using Input = CarExtremeInputUI;

TEST(CarInputSmoothing, SteeringIsFasterThroughTheCentreThanAtFullLock) {
  const float dt = 1.f / 60.f;
  // From the centre the step is 1.5 x speed x dt; near full lock about 0.5 x.
  EXPECT_NEAR(Input::SteerTowards(0.f, 1.f, 2.f, dt), 2.f * dt * 1.5f, 1e-6f);
  const float nearLock = 0.95f;
  const float step = Input::SteerTowards(nearLock, 1.f, 2.f, dt) - nearLock;
  EXPECT_LT(step, 2.f * dt * 0.6f);
  EXPECT_GT(step, 2.f * dt * 0.5f);
  // Reaching the target exactly when closer than one step.
  EXPECT_FLOAT_EQ(Input::SteerTowards(0.99f, 1.f, 2.f, dt), 1.f);
  // The whole sweep: the first half of the travel is done in well under half the time.
  float s = 0.f, t = 0.f, half = 0.f;
  while (s < 1.f) {
    s = Input::SteerTowards(s, 1.f, 2.f, dt);
    t += dt;
    if (half == 0.f && s >= 0.5f) half = t;
  }
  EXPECT_LT(half, 0.4f * t);
}

class CarInputBehaviour : public vtest::GameTest {
 protected:
  CarExtremeInputUI input;
};

TEST_F(CarInputBehaviour, PedalsRampAtTheirSpeedAndStayInRange) {
  input.MoveToFront();
  input.Smooth(0.25f, 0);
  EXPECT_FLOAT_EQ(input.currentForwardMotorTorque, 0.5f);
  EXPECT_FLOAT_EQ(input.currentBackMotorTorque, 0.f);
  input.Smooth(1.f, 1);
  EXPECT_FLOAT_EQ(input.currentForwardMotorTorque, 1.f);
  input.MoveToBack();
  EXPECT_FLOAT_EQ(input.currentForwardMotorTorque, 0.f);
  input.Smooth(0.25f, -1);  // reversing: the back pedal is the throttle
  EXPECT_FLOAT_EQ(input.currentBackMotorTorque, 0.5f);
  EXPECT_FLOAT_EQ(input.backMotorTorque, -0.5f);
  EXPECT_FLOAT_EQ(input.currentForwardMotorTorque, 0.f);
  input.MoveToNull();
  EXPECT_FLOAT_EQ(input.currentBackMotorTorque, 0.5f);  // it eases off from where it was
  input.Smooth(1.f, -1);
  EXPECT_FLOAT_EQ(input.currentBackMotorTorque, 0.f);
}

TEST_F(CarInputBehaviour, ThePedalThatBrakesAMovingCarRisesAtTheBrakeSpeed) {
  struct Case {
    int gear;
    bool backPedal;
    float after;  // pedal value after 0.1 s
  };
  for (const Case k : {Case{1, true, 0.5f}, Case{1, false, 0.2f}, Case{-1, false, 0.5f}, Case{-1, true, 0.2f},
                       Case{0, true, 0.2f}, Case{0, false, 0.2f}}) {
    CarExtremeInputUI fresh;
    if (k.backPedal) fresh.MoveToBack();
    else fresh.MoveToFront();
    fresh.Smooth(0.1f, k.gear);
    const float pedal = k.backPedal ? fresh.currentBackMotorTorque : fresh.currentForwardMotorTorque;
    EXPECT_FLOAT_EQ(pedal, k.after) << "gear " << k.gear << (k.backPedal ? ", back pedal" : ", forward pedal");
  }
}

TEST_F(CarInputBehaviour, HandbrakeDropsThePedalRequestAndReleaseClearsIt) {
  input.MoveToFront();
  input.MoveHandBrake();
  EXPECT_FLOAT_EQ(input.inputMotorTorque, 0.f);
  EXPECT_FLOAT_EQ(input.inputHandBrakeTorque, 1.f);
  input.MoveToNull();
  EXPECT_FLOAT_EQ(input.inputHandBrakeTorque, 0.f);
  input.MoveToLeft();
  EXPECT_FLOAT_EQ(input.inputSteerAngle, -1.f);
  input.OnResetPositionListener();
  EXPECT_FLOAT_EQ(input.inputSteerAngle, 0.f);
}

TEST(CarDirection, APedalAtRestChoosesTheDirection) {
  Input::Direction d;
  Input::UpdateDirection(d, 0.f, 0.f, 0.f, 0.f);
  EXPECT_EQ(d.gear, 0);
  EXPECT_TRUE(d.brakeRelease);
  Input::UpdateDirection(d, 0.f, 0.f, 0.f, 0.3f);
  EXPECT_EQ(d.gear, -1);
  EXPECT_FALSE(d.brakeRelease);
  Input::Direction f;
  Input::UpdateDirection(f, 0.f, 0.f, 0.2f, 0.f);
  EXPECT_EQ(f.gear, 1);
}

TEST(CarDirection, AMovingCarKeepsItsDirectionSoTheOtherPedalBrakes) {
  Input::Direction d{-1, false};
  // Rolling backwards, the forward pedal does not switch to forward.
  Input::UpdateDirection(d, -3.f, 0.f, 1.f, 0.f);
  EXPECT_EQ(d.gear, -1);
  Input::Direction f{1, false};
  Input::UpdateDirection(f, 5.f, 0.f, 0.f, 1.f);
  EXPECT_EQ(f.gear, 1);
}

TEST(CarDirection, SidewaysSlidingCountsAsMovingOnlyForPositiveSpeeds) {
  // 0.2 sideways with no forward speed: not at rest, so the gear stays.
  Input::Direction d{1, false};
  Input::UpdateDirection(d, 0.f, 0.2f, 0.f, 1.f);
  EXPECT_EQ(d.gear, 1);
  // Sliding the other way (negative sideways speed) counts as at rest.
  Input::Direction e{1, false};
  Input::UpdateDirection(e, 0.f, -0.2f, 0.f, 1.f);
  EXPECT_EQ(e.gear, -1);
}

TEST(CarDirection, AfterStoppingThePedalPicksTheWayTheCarStartsRolling) {
  // At rest with no pedal: standing, waiting for a choice.
  Input::Direction d;
  Input::UpdateDirection(d, 0.f, 0.f, 0.f, 0.f);
  ASSERT_TRUE(d.brakeRelease);
  // The car starts rolling backwards (on a slope) while the forward pedal is pressed:
  // the direction follows the motion.
  Input::UpdateDirection(d, -0.5f, 0.f, 0.4f, 0.f);
  EXPECT_EQ(d.gear, -1);
  EXPECT_FALSE(d.brakeRelease);
}
}  // namespace

namespace {
class CarInputInstance : public vtest::GameTest {};

TEST_F(CarInputInstance, TheFirstLiveInputStaysTheInstanceUntilItIsDestroyed) {
  engine::GameObject& first = engine::GameObject::Create("CarA");
  auto& a = first.AddComponent<CarExtremeInputUI>();
  engine::GameObject& second = engine::GameObject::Create("CarB");
  second.AddComponent<CarExtremeInputUI>();
  EXPECT_EQ(CarExtremeInputUI::Instance(), &a);
  engine::Destroy(&first);
  RunFrames(1);
  EXPECT_EQ(CarExtremeInputUI::Instance(), nullptr);
}
}  // namespace

namespace {
// The desktop's other controls: the arrow keys drive as W A S D do, and a gamepad's stick
// and triggers give proportional steering and pedals without locking out the keys.
class CarInputDevices : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Input::Reset();
    input = &engine::GameObject::Create("Car").AddComponent<CarExtremeInputUI>();
  }
  void TearDown() override {
    engine::Input::Reset();
    GameTest::TearDown();
  }
  // One frame: the device changes since the last frame, then the frame's input is read.
  void Frame(const std::function<void()>& change) {
    change();
    engine::Input::NextFrame();
    input->Update();
  }
  CarExtremeInputUI* input = nullptr;
};

TEST_F(CarInputDevices, ArrowKeysSteerAndPressThePedalsLikeWasd) {
  using engine::KeyCode;
  Frame([] { engine::Input::SetKey(KeyCode::UpArrow, true); });
  EXPECT_FLOAT_EQ(input->inputMotorTorque, 1.f);
  Frame([] { engine::Input::SetKey(KeyCode::LeftArrow, true); });
  EXPECT_FLOAT_EQ(input->inputSteerAngle, -1.f);
  Frame([] {
    engine::Input::SetKey(KeyCode::UpArrow, false);
    engine::Input::SetKey(KeyCode::LeftArrow, false);
  });
  EXPECT_FLOAT_EQ(input->inputMotorTorque, 0.f);
  EXPECT_FLOAT_EQ(input->inputSteerAngle, 0.f);
  Frame([] { engine::Input::SetKey(KeyCode::DownArrow, true); });
  EXPECT_FLOAT_EQ(input->inputMotorTorque, -1.f);
}

TEST_F(CarInputDevices, TheGamepadSteersAndPressesInProportionAndLetsGoAtRest) {
  using engine::GamepadAxis;
  using engine::Input;
  Frame([] {
    Input::SetGamepadConnected(true);
    Input::SetAxis(GamepadAxis::RightTrigger, 0.525f);
    Input::SetAxis(GamepadAxis::LeftX, 0.1f);  // inside the dead zone
  });
  EXPECT_NEAR(input->inputMotorTorque, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(input->inputSteerAngle, 0.f);
  Frame([] { Input::SetAxis(GamepadAxis::LeftX, -1.f); });
  EXPECT_FLOAT_EQ(input->inputSteerAngle, -1.f);
  Frame([] {
    Input::SetAxis(GamepadAxis::RightTrigger, 0.f);
    Input::SetAxis(GamepadAxis::LeftTrigger, 1.f);
  });
  EXPECT_FLOAT_EQ(input->inputMotorTorque, -1.f);
  Frame([] { Input::SetKey(CarExtremeInputUI::kPadHandBrake, true); });
  EXPECT_FLOAT_EQ(input->inputHandBrakeTorque, 1.f);
  EXPECT_FLOAT_EQ(input->inputMotorTorque, 0.f);  // the handbrake holds the pedal off
  Frame([] {
    Input::SetKey(CarExtremeInputUI::kPadHandBrake, false);
    Input::SetAxis(GamepadAxis::LeftTrigger, 0.f);
    Input::SetAxis(GamepadAxis::LeftX, 0.f);
  });
  EXPECT_FLOAT_EQ(input->inputHandBrakeTorque, 0.f);
  EXPECT_FLOAT_EQ(input->inputMotorTorque, 0.f);
  EXPECT_FLOAT_EQ(input->inputSteerAngle, 0.f);
  // A resting pad leaves the keys in charge.
  Frame([] { Input::SetKey(engine::KeyCode::D, true); });
  Frame([] {});
  EXPECT_FLOAT_EQ(input->inputSteerAngle, 1.f);
}
}  // namespace
