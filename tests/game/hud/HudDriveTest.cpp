// The driving HUD in a real drive of the City (headless): the on-screen controls, run by the
// interface's script commands as a player's touches, drive the car, switch its assists and
// camera, steer it by buttons, wheel and tilt, and open the pause screen and the full map.
#include <gtest/gtest.h>

#include <cmath>

#include "cameras/CarCamera.h"
#include "cameras/CarCameraAround.h"
#include "car/CarControl.h"
#include "car/CarLights.h"
#include "car/CarSetting.h"
#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "frame/GameControl.h"
#include "frame/GameDataSetting.h"
#include "frame/GlobalData.h"
#include "engine/ui/Label.h"
#include "hud/UIMap.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/SmallGameIndivid.h"
#include "hud/UIPause.h"
#include "hud/UIPlay.h"
#include "hud/UIPlaySteer.h"
#include "input/CarExtremeInputUI.h"
#include "progress/PlayerPossessData.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "support/GameTest.h"
#include "support/RewardsFixture.h"
#include "platform/Platform.h"
#include "tutorial/TutorialManage.h"
#include "ui/UIControl.h"

using engine::Input;
using engine::KeyCode;

namespace {
// Widgets are addressed by their path in the object tree, so the names in these paths must match
// the interface exactly.
const std::string kHud = "UIRoot/UIPlay/";

// Each test calls Drive first and then acts through script commands or a scripted pointer. Results
// are read at two stages: CarInput() holds what the HUD asks for, Car() what has reached the car.
class HudDriveTest : public vtest::GameTest {
 protected:
  // The base set-up comes first because the rest builds on it, such as the save folder used for
  // the atlas cache. The screen size is set before the interface exists, so widget positions are
  // the same in each run.
  void SetUp() override {
    GameTest::SetUp();
    Input::Reset();
    GameDataSetting::RunOnce();
    engine::DeviceInfo::SetScreenSize(1280, 720);
    // An input system that is already there is kept, so that there are not two of them.
    if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    // The null renderer lets the interface and cameras run without a window or graphics device.
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    // With 0 the game counts as being in the tutorial and refuses the steering wheel, as the pause
    // screen test shows.
    TutorialManage::tutorialOperationState = 1;
  }
  void TearDown() override {
    // Input state is static, so a key or tilt left held by a failed test is let go here, before
    // the base class takes the world down.
    Input::Reset();
    GameTest::TearDown();
  }
  void Drive(const std::string& scene = "City") {
    DriveStart::Choice choice;
    choice.scene = scene;
    choice.carID = 1;
    // No other cars, so nothing gets in the way while speed and steering are measured.
    choice.traffic = false;
    std::string error;
    ASSERT_TRUE(DriveStart::Load(choice, error)) << error;
    // The session hands the car to the HUD while frames run, so the binding below can be checked
    // only after a few of them.
    RunFrames(3);
    ASSERT_NE(UIPlay::Instance(), nullptr);
    ASSERT_NE(Car(), nullptr);
    ASSERT_EQ(UIPlay::Instance()->m_carControl.get(), Car()) << "the HUD is bound to the car the drive handed over";
  }
  // Asks the session anew on each call, since the current car may change, and gives null when
  // there is no session.
  static CarControl* Car() {
    DriveSession* s = DriveSession::Instance();
    return s ? s->currentCarControl.get() : nullptr;
  }
  // Needs a running HUD, so it may be called only after Drive has succeeded.
  static CarExtremeInputUI& CarInput() { return *UIPlay::Instance()->m_carExtremeInputUI.get(); }
  // The car's speed along its own forward direction (m/s).
  static float ForwardSpeed() {
    // The dot product keeps the sign: it is negative when the car rolls backwards, which the
    // length of the velocity could not show.
    return engine::Vector3::Dot(Car()->body()->velocity(), Car()->transform().forward());
  }
  // Returns false when a command fails; the reason is then in runner_.Error(), which the
  // assertions print.
  bool Run(const std::string& line) { return runner_.RunText(line); }
  static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find(path); }
  // True only if the object and all its parents are active. A path that finds nothing counts as
  // hidden too.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = Object(path);
    return go && go->activeInHierarchy();
  }
  // Gives an empty string when the object or its sprite is missing, so a wrong path fails a
  // comparison with a sprite name instead of crashing.
  static std::string SpriteOf(const std::string& path) {
    engine::GameObject* go = Object(path);
    auto* s = go ? go->GetComponent<engine::Sprite>() : nullptr;
    return s ? s->spriteName() : "";
  }
  engine::ScriptRunner runner_;
};

TEST_F(HudDriveTest, ThePedalsDriveForwardAndBackAndShareOneLock) {
  Drive();
  // The number after the path is how long the pedal is held, in seconds of simulated time.
  ASSERT_TRUE(Run("hold-widget " + kHud + "Pedals/btnMoveForward 3")) << runner_.Error();
  EXPECT_GT(ForwardSpeed(), 4.f) << "the forward pedal drives on";
  // A moving car brakes on the back pedal, then reverses once it has come to rest.
  ASSERT_TRUE(Run("hold-widget " + kHud + "Pedals/btnMoveBack 7")) << runner_.Error();
  // The sign matters here: a car that had only braked would be near 0, so a value below -1 proves
  // that it went on into reverse.
  EXPECT_LT(ForwardSpeed(), -1.f) << "the back pedal brakes, then reverses";
  EXPECT_EQ(Car()->inputGear, -1);

  ASSERT_TRUE(Run("press-widget " + kHud + "Pedals/btnMoveForward")) << runner_.Error();
  ASSERT_TRUE(Run("press-widget " + kHud + "Pedals/btnMoveBack")) << runner_.Error();
  // The forward pedal took the shared lock first. Had the back pedal been obeyed as well, the
  // value would no longer be 1.
  EXPECT_EQ(CarInput().inputMotorTorque, 1.f) << "the second pedal is ignored while the first is held";
  // This is the pedal that was ignored, yet its release clears the input and opens the lock while
  // the forward pedal is still down.
  ASSERT_TRUE(Run("release-widget " + kHud + "Pedals/btnMoveBack")) << runner_.Error();
  EXPECT_EQ(CarInput().inputMotorTorque, 0.f) << "releasing either pedal lets go of the pedal input";
  EXPECT_FALSE(UIPlay::Instance()->lockMove);
  // The input is already 0 by now; the late release of the first pedal must not change that.
  ASSERT_TRUE(Run("release-widget " + kHud + "Pedals/btnMoveForward")) << runner_.Error();
  EXPECT_EQ(CarInput().inputMotorTorque, 0.f);
}

TEST_F(HudDriveTest, TheHandbrakeHoldsWhilePressed) {
  Drive();
  ASSERT_TRUE(Run("press-widget " + kHud + "Pedals/btnHandBrake")) << runner_.Error();
  EXPECT_EQ(CarInput().inputHandBrakeTorque, 1.f);
  // The press sets the HUD's own value at once, but the car receives it when frames run.
  RunFrames(2);
  EXPECT_EQ(Car()->inputHandBrakeTorque, 1.f) << "handed to the drive controller";
  ASSERT_TRUE(Run("release-widget " + kHud + "Pedals/btnHandBrake")) << runner_.Error();
  EXPECT_EQ(CarInput().inputHandBrakeTorque, 0.f);
}

// Holding the on-screen pedal and the keyboard's A at once steers left while driving on;
// releasing one never cancels the other.
TEST_F(HudDriveTest, ScreenControlsAndKeysHoldTogether) {
  Drive();
  ASSERT_TRUE(Run("press-widget " + kHud + "Pedals/btnMoveForward")) << runner_.Error();
  ASSERT_TRUE(Run("press A"));
  // The HUD's steering value jumps straight to -1, while the car's own value needs time to follow.
  // Half a second or so is enough to pass -0.3, and the check does not ask for full lock.
  RunFrames(30);
  EXPECT_EQ(CarInput().inputMotorTorque, 1.f);
  EXPECT_EQ(CarInput().inputSteerAngle, -1.f);
  EXPECT_LT(Car()->inputSteerAngle, -0.3f) << "the car steers left while driving on";
  ASSERT_TRUE(Run("release A"));
  RunFrames(1);
  EXPECT_EQ(CarInput().inputMotorTorque, 1.f) << "releasing A keeps the pedal";
  EXPECT_EQ(CarInput().inputSteerAngle, 0.f);
  // A tap is a press and a release of W. The release must not clear the torque, because the screen
  // pedal is a separate holder of the same input.
  ASSERT_TRUE(Run("tap W"));
  RunFrames(1);
  EXPECT_EQ(CarInput().inputMotorTorque, 1.f) << "a key's release keeps the pedal the screen holds";
  // The other way round: the key held, the screen's pedal let go.
  ASSERT_TRUE(Run("press W"));
  ASSERT_TRUE(Run("release-widget " + kHud + "Pedals/btnMoveForward")) << runner_.Error();
  EXPECT_EQ(CarInput().inputMotorTorque, 1.f) << "releasing the screen's pedal keeps the key's";
  ASSERT_TRUE(Run("press-widget " + kHud + "Steer/SteerButton/btnLeft")) << runner_.Error();
  // D asks for the opposite direction while the left button is still down. After the button's
  // release the value must be D's +1, not 0 as if nothing were held.
  ASSERT_TRUE(Run("press D"));
  ASSERT_TRUE(Run("release-widget " + kHud + "Steer/SteerButton/btnLeft")) << runner_.Error();
  EXPECT_EQ(CarInput().inputSteerAngle, 1.f) << "releasing the left button hands back to D still held";
  ASSERT_TRUE(Run("release D"));
  ASSERT_TRUE(Run("release W"));
  RunFrames(1);
  EXPECT_EQ(CarInput().inputSteerAngle, 0.f);
  EXPECT_EQ(CarInput().inputMotorTorque, 0.f);
}

TEST_F(HudDriveTest, EachAssistButtonTogglesItsSwitchButtonAndLamp) {
  Drive();
  // The getter is stored as a member function pointer, so one loop can read the matching switch
  // for each button.
  struct Assist {
    const char* button;
    bool (CarSetting::*state)() const;
    const char* on;
    const char* off;
  };
  const Assist assists[] = {{"btnCarESP", &CarSetting::getCarESP, "Icon_ESP01", "Icon_ESP02"},
                            {"btnCarTC", &CarSetting::getCarTC, "Icon_TC01", "Icon_TC02"},
                            {"btnCarABS", &CarSetting::getCarABS, "Icon_ABS01", "Icon_ABS02"}};
  const CarSetting& setting = *Car()->GetComponent<CarSetting>();
  for (const Assist& a : assists) {
    const std::string path = kHud + "Assists/" + a.button;
    // The assist has to be on at the start, since the first tap is expected to switch it off and
    // the second to switch it on again.
    ASSERT_TRUE((setting.*a.state)()) << a.button;
    ASSERT_TRUE(Run("tap-widget " + path)) << runner_.Error();
    EXPECT_FALSE((setting.*a.state)()) << a.button;
    EXPECT_EQ(SpriteOf(path), a.off);
    // Gray is the lamp of a switched-off assist. For the lit state the test only asks for
    // something other than gray.
    EXPECT_EQ(SpriteOf(path + "/state"), "Light_gray");
    ASSERT_TRUE(Run("tap-widget " + path)) << runner_.Error();
    EXPECT_TRUE((setting.*a.state)()) << a.button;
    EXPECT_EQ(SpriteOf(path), a.on);
    EXPECT_NE(SpriteOf(path + "/state"), "Light_gray");
  }
}

TEST_F(HudDriveTest, TheLightButtonSwitchesTheHeadlightsAndItsLook) {
  Drive();
  ASSERT_NE(Car()->m_carLights.get(), nullptr);
  // The reference stays valid through the test because the car is not replaced while the lights
  // are switched.
  const CarLights& lights = *Car()->m_carLights.get();
  const std::string path = kHud + "Buttons/btnForwardLight";
  // The lights must start switched off, or the two taps would be checked against the wrong states.
  ASSERT_EQ(lights.forwardLightsState, CarLightState::OFF);
  EXPECT_EQ(SpriteOf(path), "Icon_light02");
  ASSERT_TRUE(Run("tap-widget " + path)) << runner_.Error();
  EXPECT_EQ(lights.forwardLightsState, CarLightState::ON);
  EXPECT_EQ(SpriteOf(path), "Icon_light01");
  ASSERT_TRUE(Run("tap-widget " + path)) << runner_.Error();
  EXPECT_EQ(lights.forwardLightsState, CarLightState::OFF);
  EXPECT_EQ(SpriteOf(path), "Icon_light02");
}

TEST_F(HudDriveTest, TheCameraButtonSwapsTheWheelForTheInsideOne) {
  // Chosen before the drive starts, so the HUD comes up with the wheel and not the buttons.
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerWheel);
  Drive();
  // The spelling of the button's name is the one in the interface; correcting it here alone would
  // make the lookup fail.
  const std::string camera = "tap-widget " + kHud + "Buttons/btnSwtichCamera";
  EXPECT_TRUE(Shown(kHud + "Steer/SteerWheel"));
  EXPECT_FALSE(Shown(kHud + "Steer/SteerWheelInside"));
  EXPECT_FALSE(Shown(kHud + "Steer/SteerButton"));
  // Two steps lead from the starting camera to the inside one. The && stops at the first tap that
  // fails, so the error text belongs to that tap.
  ASSERT_TRUE(Run(camera) && Run(camera)) << runner_.Error();
  ASSERT_EQ(Car()->GetComponent<CarCamera>()->carCameraType, CarCameraType::LockInside);
  EXPECT_FALSE(Shown(kHud + "Steer/SteerWheel"));
  EXPECT_TRUE(Shown(kHud + "Steer/SteerWheelInside"));
  // One more step leaves the inside camera, and the ordinary wheel has to return.
  ASSERT_TRUE(Run(camera)) << runner_.Error();
  EXPECT_TRUE(Shown(kHud + "Steer/SteerWheel"));
  EXPECT_FALSE(Shown(kHud + "Steer/SteerWheelInside"));
  // The steering buttons come back with their method, whatever the camera.
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerButton);
  // No frame is run in between: changing the steering method has to update the HUD at once.
  EXPECT_TRUE(Shown(kHud + "Steer/SteerButton"));
  EXPECT_FALSE(Shown(kHud + "Steer/SteerWheel"));
}

TEST_F(HudDriveTest, TheWheelWidgetSteersByItsTurnAndSpringsBack) {
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerWheel);
  Drive();
  engine::GameObject* wheel = Object(kHud + "Steer/SteerWheel");
  ASSERT_NE(wheel, nullptr);
  const engine::vec2 centre = wheel->GetComponent<engine::Widget>()->screenCenter();
  // Gives a point 60 units from the wheel's centre, turned anticlockwise from the top. at(0) uses
  // 90 degrees and lies straight above the centre; at(60) uses 150 degrees, about 52 to the left
  // and 30 up.
  auto at = [&](float degrees) {
    const float a = (90.f + degrees) * engine::Mathf::Deg2Rad;
    return centre + engine::vec2(std::cos(a), std::sin(a)) * 60.f;
  };
  engine::UISystem& ui = *engine::UISystem::Instance();
  // The same pointer number is used down to the release, so the calls form a single gesture. It
  // begins at the top of the wheel, and the turn is measured from there.
  ui.SetScriptPointer(1100, at(0.f), true);
  RunFrames(1);
  // Four steps of one degree stay inside the dead zone, so the steering must remain exactly 0.
  for (int step = 1; step <= 4; ++step) {
    ui.SetScriptPointer(1100, at(step * 1.f), true);
    RunFrames(1);
  }
  EXPECT_EQ(CarInput().inputSteerAngle, 0.f) << "4 degrees of turn steer nothing";
  // Continues from 4 degrees in eight steps of 7, ending at 4 + 56 = 60. A frame after each step
  // lets the wheel follow the pointer along the arc.
  for (int step = 1; step <= 8; ++step) {
    ui.SetScriptPointer(1100, at(4.f + step * 7.f), true);
    RunFrames(1);
  }
  EXPECT_NEAR(CarInput().inputSteerAngle, -0.5f, 1e-3f) << "60 degrees anticlockwise steer half left";
  // False lifts the pointer, at the place where it was last held.
  ui.SetScriptPointer(1100, at(60.f), false);
  RunSeconds(1.f);
  EXPECT_EQ(CarInput().inputSteerAngle, 0.f) << "let go, the wheel springs back within 0.6 s";
  // The scripted gesture: a turn clockwise steers right.
  ASSERT_TRUE(Run("turn-widget " + kHud + "Steer/SteerWheel -90 0.3")) << runner_.Error();
  // Clockwise is a negative angle in the command but positive steering. The value is read right
  // after the gesture, before the spring has brought the wheel back to straight.
  EXPECT_GT(CarInput().inputSteerAngle, 0.6f);
}

TEST_F(HudDriveTest, TheLookStickOrbitsTheCameraWhileHeld) {
  Drive();
  CarCamera& camera = *Car()->GetComponent<CarCamera>();
  // The stick's values are read where the camera takes them, so this checks the link from the HUD
  // to the camera as well as the widget.
  auto* around = camera.cameraLockSelfAround->GetComponent<CarCameraAround>();
  ASSERT_NE(around, nullptr);
  engine::GameObject* eye = Object(kHud + "Look/btnJoyStick");
  ASSERT_NE(eye, nullptr);
  const engine::vec2 centre = eye->GetComponent<engine::Widget>()->screenCenter();
  engine::UISystem& ui = *engine::UISystem::Instance();
  // Pressing in the middle gives no direction yet, but it is enough to switch the camera and the
  // eye icon.
  ui.SetScriptPointer(1100, centre, true);
  RunFrames(1);
  EXPECT_EQ(camera.carCameraType, CarCameraType::LockSelfAround);
  EXPECT_EQ(SpriteOf(kHud + "Look/btnJoyStick"), "Icon_eye02");
  ui.SetScriptPointer(1100, centre + engine::vec2(400.f, 0.f), true);  // far past the rim
  RunFrames(1);
  // joyStick is called like a function in the next lines, so it must be bound first; that is why
  // this is an assertion that ends the test.
  ASSERT_TRUE(around->joyStick);
  EXPECT_NEAR(around->joyStick().x, 1.f, 1e-4f) << "clamped to the stick's radius";
  EXPECT_NEAR(around->joyStick().y, 0.f, 1e-4f);
  // The pointer is lifted far out at the rim, not in the middle, so the return to zero must come
  // from the release itself.
  ui.SetScriptPointer(1100, centre + engine::vec2(400.f, 0.f), false);
  RunFrames(1);
  EXPECT_EQ(camera.carCameraType, CarCameraType::FreeTurn) << "let go, the camera goes back";
  EXPECT_EQ(SpriteOf(kHud + "Look/btnJoyStick"), "NULL");
  EXPECT_EQ(around->joyStick(), engine::vec2(0.f));
}

TEST_F(HudDriveTest, TiltSteersWithItsDeadZoneOrStandsDownWithoutASensor) {
  // The sensor is announced before the drive starts; without one the HUD would show the steering
  // buttons even though tilt is chosen.
  Input::SetTiltSource(true, "test");
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::Acceleration);
  Drive();
  EXPECT_FALSE(Shown(kHud + "Steer/SteerButton"));
  ASSERT_TRUE(Run("tilt 0.4"));
  // The steering approaches the tilt gradually, so it gets a second to settle before it is
  // compared.
  RunSeconds(1.f);
  EXPECT_NEAR(CarInput().inputSteerAngle, 0.4f, 0.01f);
  // The size of the tilt counts, not its sign: 0.04 to the left is below the limit of 0.05, so the
  // earlier 0.4 has to fade away.
  ASSERT_TRUE(Run("tilt -0.04"));
  RunSeconds(1.f);
  EXPECT_NEAR(CarInput().inputSteerAngle, 0.f, 0.01f) << "below 0.05 g the steering decays to straight";
  ASSERT_TRUE(Run("tilt off"));
  RunFrames(1);
  EXPECT_TRUE(Shown(kHud + "Steer/SteerButton")) << "without a sensor the buttons stand in";
  EXPECT_TRUE(Shown(kHud + "Steer/labTiltInfo"));
}

TEST_F(HudDriveTest, ThePauseScreenPausesResumesAndLeavesForTheMenu) {
  // Leaving for the menu loads a scene of this name. An empty one is enough here, and one that is
  // already registered is left alone.
  if (!engine::SceneManager::HasScene("Main")) engine::SceneManager::RegisterScene("Main", [] {});
  Drive();
  int paused = 0, resumed = 0;
  // The callbacks write to the counters by reference. The counters are declared before the
  // subscriptions and therefore outlive them.
  auto onPause = GameControl::OnPauseGame.Subscribe(engine::ListenerKey(&paused, 0), [&] { ++paused; });
  auto onResume = GameControl::OnResumeGame.Subscribe(engine::ListenerKey(&resumed, 0), [&] { ++resumed; });
  ASSERT_TRUE(Run("tap-widget " + kHud + "Buttons/btnPause")) << runner_.Error();
  EXPECT_TRUE(UIPlay::Instance()->uiPause->shown());
  EXPECT_EQ(paused, 1);
  ASSERT_TRUE(Run("tap-widget UIRoot/UIPause/Panel/btnContinue")) << runner_.Error();
  EXPECT_FALSE(UIPlay::Instance()->uiPause->shown());
  EXPECT_EQ(resumed, 1);
  // The back key opens it and closes it again (each screen takes the key a moment after it
  // opened or closed).
  RunSeconds(0.5f);
  ASSERT_TRUE(Run("press-back")) << runner_.Error();
  EXPECT_TRUE(UIPlay::Instance()->uiPause->shown());
  RunSeconds(0.5f);
  ASSERT_TRUE(Run("press-back")) << runner_.Error();
  EXPECT_FALSE(UIPlay::Instance()->uiPause->shown());
  EXPECT_EQ(paused, 2);
  EXPECT_EQ(resumed, 2);
  RunSeconds(0.5f);
  // The tutorial refuses the wheel; the buttons can always be chosen.
  TutorialManage::tutorialOperationState = 0;
  ASSERT_TRUE(Run("tap-widget " + kHud + "Buttons/btnPause")) << runner_.Error();
  ASSERT_TRUE(Run("tap-widget UIRoot/UIPause/Panel/Steer/btnSteerWheel")) << runner_.Error();
  // The refused tap leaves the method that was in force before, the buttons, and the screen shows
  // a tip instead.
  EXPECT_EQ(PlayerPossessData::GetCarSteerInputType(), CarSteerInputType::UISteerButton);
  EXPECT_TRUE(Shown("UIRoot/UIPause/Panel/labTip"));
  // The pause screen is still open, so the same button can be tapped again and must now be
  // accepted.
  TutorialManage::tutorialOperationState = 1;
  ASSERT_TRUE(Run("tap-widget UIRoot/UIPause/Panel/Steer/btnSteerWheel")) << runner_.Error();
  EXPECT_EQ(PlayerPossessData::GetCarSteerInputType(), CarSteerInputType::UISteerWheel);
  EXPECT_EQ(SpriteOf("UIRoot/UIPause/Panel/Steer/btnSteerWheel"), "Control_wheel02");
  ASSERT_TRUE(Run("tap-widget UIRoot/UIPause/Panel/btnBack")) << runner_.Error();
  // The loading screen needs running frames to reach the new scene, so the test gives it ample
  // time before it looks at the active scene.
  RunSeconds(6.f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main") << "through the loading screen";
  EXPECT_EQ(UIControl::uiControlLoadType, UIControlLoadType::CarShow);
  EXPECT_EQ(resumed, 2) << "leaving for the menu does not resume the drive first";
}

// "BACK TO LEVEL" ends the mini-game and returns to the drive without loading a scene; the
// HUD goes back to the player's car.
TEST_F(HudDriveTest, LeavingFromThePauseScreenDuringAMiniGameReturnsToTheDrive) {
  Drive();
  // Remembered now, because the HUD is bound to another car during the mini-game and must come
  // back to exactly this one.
  CarControl* player = Car();
  // Each command depends on the one before it, and wait-effects lets the screen transitions finish
  // before the test goes on.
  ASSERT_TRUE(Run("start-small-game Skyline Trial") && Run("small-game-begin") && Run("wait-effects")) << runner_.Error();
  RunFrames(3);
  ASSERT_NE(UIPlay::Instance()->m_carControl.get(), player) << "the HUD drives the mini-game car";
  ASSERT_TRUE(Run("tap-widget " + kHud + "Buttons/btnPause")) << runner_.Error();
  auto* info = Object("UIRoot/UIPause/Panel/btnBack/Label")->GetComponent<engine::Label>();
  // The button that leaves for the menu in a normal drive has another label during a mini-game,
  // and its tap has another effect.
  EXPECT_EQ(info->text(), "BACK TO LEVEL");
  ASSERT_TRUE(Run("tap-widget UIRoot/UIPause/Panel/btnBack") && Run("wait-effects")) << runner_.Error();
  RunFrames(3);
  EXPECT_EQ(GlobalData::GetGameLevelType(), GameLevelType::Normal);
  // This tells the two ways of leaving apart: the active scene is still the drive's own and not
  // "Main".
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "City") << "no scene was loaded";
  EXPECT_EQ(UIPlay::Instance()->m_carControl.get(), player);
  EXPECT_FALSE(UIPlay::Instance()->uiPause->shown());
}

// At an entrance the HUD shows the prompt; its start button opens the start screen, and
// once the run begins the HUD shows that mini-game's clock panel.
TEST_F(HudDriveTest, ThePromptStartsAMiniGameAndTheHudShowsItsPanel) {
  Drive();
  SmallGameIndivid* trial = nullptr;
  // Looks for the entrance by its type, so the test does not depend on an object name. If there
  // are several, the last one found is used.
  for (SmallGameIndivid* g : engine::FindObjectsOfType<SmallGameIndivid>()) {
    if (g->smallGameInfoStruct.smallGameType == SmallGameType::Trial) trial = g;
  }
  ASSERT_NE(trial, nullptr);
  // Reports the arrival directly instead of driving the car to the entrance.
  SmallGameFlow::OnEntranceEnter(*trial);
  RunFrames(1);
  const std::string prompt = kHud + "SmallGameHud/UIPlaySmallGame/normal/";
  ASSERT_TRUE(Shown(prompt + "btnStart"));
  EXPECT_EQ(Object(prompt + "labTitle")->GetComponent<engine::Label>()->text(), trial->smallGameInfoStruct.smallGameName);
  // There are two start buttons, one on the prompt and one on the screen it opens. The wait
  // between them lets that screen finish opening before it is tapped.
  ASSERT_TRUE(Run("tap-widget " + prompt + "btnStart") && Run("wait-effects")) << runner_.Error();
  ASSERT_TRUE(Run("tap-widget UIRoot/UISmallGameStart/Panel/btnStart") && Run("wait-effects")) << runner_.Error();
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Running);
  RunSeconds(1.f);
  EXPECT_FALSE(Shown(prompt + "btnStart")) << "no prompt during the mini-game";
  ASSERT_TRUE(Shown(kHud + "SmallGameHud/UIPlayTrial/labTime"));
  ASSERT_TRUE(Run("small-game-leave")) << runner_.Error();
  RunFrames(1);
  // The clock panel belongs to the running mini-game, so it must be gone a frame after leaving.
  EXPECT_FALSE(Shown(kHud + "SmallGameHud/UIPlayTrial/labTime"));
}

TEST_F(HudDriveTest, TwoPausesWithin15SecondsShowAtMostOneAdvertisement) {
  auto native = std::make_unique<vtest::RecordingNative>();
  // The reference is taken before ownership moves to Platform; afterwards the local pointer is
  // empty, and this is the way left to read the counter.
  vtest::RecordingNative& ads = *native;
  Platform::UseNativeSide(std::move(native));
  Drive();
  const std::string pause = "tap-widget " + kHud + "Buttons/btnPause";
  const std::string resume = "tap-widget UIRoot/UIPause/Panel/btnContinue";
  ASSERT_TRUE(Run(pause) && Run(resume)) << runner_.Error();
  EXPECT_EQ(ads.interstitials, 0) << "none in the first 15 s of the drive";
  // Half a second past the first 15 seconds of the drive, so the next pause may show an
  // advertisement.
  RunSeconds(15.5f);
  ASSERT_TRUE(Run(pause) && Run(resume) && Run("wait-effects")) << runner_.Error();
  RunSeconds(5.f);
  // Only about 5 seconds after the first advertisement, so the count has to stay at 1.
  ASSERT_TRUE(Run(pause) && Run(resume) && Run("wait-effects")) << runner_.Error();
  EXPECT_EQ(ads.interstitials, 1);
  // 5 + 11 = 16 seconds after the first advertisement the limit has passed, and the pause that
  // follows brings the second.
  RunSeconds(11.f);
  ASSERT_TRUE(Run(pause)) << runner_.Error();
  EXPECT_EQ(ads.interstitials, 2);
}

TEST_F(HudDriveTest, TheFullMapPausesAndPlacesTheCar) {
  Drive();
  int paused = 0, resumed = 0;
  auto onPause = GameControl::OnPauseGame.Subscribe(engine::ListenerKey(&paused, 0), [&] { ++paused; });
  auto onResume = GameControl::OnResumeGame.Subscribe(engine::ListenerKey(&resumed, 0), [&] { ++resumed; });
  ASSERT_TRUE(Run("tap-widget " + kHud + "SmallMap/btnListener")) << runner_.Error();
  UIMap& map = *UIPlay::Instance()->uiMap.get();
  ASSERT_TRUE(map.shown());
  EXPECT_EQ(paused, 1);
  const engine::vec3 car = Car()->transform().position();
  const engine::vec3 marker = map.playerPoint->transform().localPosition();
  // The map shows the ground from above: world x becomes marker x and world z becomes marker y,
  // both scaled by MapSize / mapLength. With a ratio of 0.5, a car at x = 100 would be marked at
  // 50.
  EXPECT_NEAR(marker.x, car.x * map.MapSize / map.mapLength, 0.5f);
  EXPECT_NEAR(marker.y, car.z * map.MapSize / map.mapLength, 0.5f);
  // The tap on the map's own screen button has to close it and resume the drive in one step.
  ASSERT_TRUE(Run("tap-widget UIRoot/UIMap/btnScreen")) << runner_.Error();
  EXPECT_FALSE(map.shown());
  EXPECT_EQ(resumed, 1);
}
}  // namespace
