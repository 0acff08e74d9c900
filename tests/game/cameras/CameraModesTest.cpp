// Camera modes on a real car in the City: the switch cycle, the look control, the targets
// the rig follows, the inside view's models and cameras, and the follow camera's rules.
#include <gtest/gtest.h>

#include "cameras/CamCarControl.h"
#include "cameras/CamSmoothFollow.h"
#include "car/CarCrashEvents.h"
#include "cameras/CarCamera.h"
#include "cameras/CarCameraLookInput.h"
#include "car/CarControl.h"
#include "data/GarageData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameControl.h"
#include "input/CarExtremeInputUI.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "progress/GarageManage.h"
#include "session/DriveSession.h"
#include "support/GameTest.h"

namespace {
using engine::GameObject;

// Loads the City with car 1 at garage 2 for each test and keeps pointers to the car, its camera
// component, the camera rig and the follow camera. The car and garage are chosen before the load,
// and two frames run before the car is fetched.
class CameraModesTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
    GameData::playerCarID = 1;
    GarageManage::SetCurrentGarage(GarageData::GetGarageData(2));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("City"));
    RunFrames(2);
    car_ = DriveSession::Instance()->currentCarControl.get();
    // A fatal failure during set-up makes GoogleTest skip the test body, so the tests can use the
    // pointer without checking it.
    ASSERT_NE(car_, nullptr);
    cam_ = car_->GetComponent<CarCamera>();
    rig_ = CamCarControl::Instance();
    follow_ = rig_->m_camSmoothFollow.get();
    ASSERT_NE(cam_, nullptr);
  }
  // Read anew on each call, because a change of mode gives the follow camera another target.
  GameObject* Target() const { return follow_->target.get(); }

  // These point at objects of the loaded scene and do not own them.
  CarControl* car_ = nullptr;
  CarCamera* cam_ = nullptr;
  CamCarControl* rig_ = nullptr;
  CamSmoothFollow* follow_ = nullptr;
};

TEST_F(CameraModesTest, TheSwitchCyclesFollowBackInsideSideAndFollowWithTheMatchingMarkers) {
  // Starting from FreeTurn, four switches lead back to it. The orbit mode LockSelfAround is not
  // part of the cycle.
  const std::pair<CarCameraType, GameObject*> steps[] = {
      {CarCameraType::LockBack, cam_->cameraLockBack.get()},
      {CarCameraType::LockInside, cam_->cameraLockInside.get()},
      {CarCameraType::LockSideView, cam_->cameraLockSideView.get()},
      {CarCameraType::FreeTurn, cam_->cameraLookPosition.get()},
  };
  EXPECT_EQ(cam_->carCameraType, CarCameraType::FreeTurn);
  for (const auto& [type, marker] : steps) {
    cam_->switchCameraType();
    EXPECT_EQ(cam_->carCameraType, type);
    // The follow camera keeps its own copy of the mode as an int, which has to change together
    // with the car's.
    EXPECT_EQ(follow_->carCameraType, static_cast<int>(type));
    EXPECT_EQ(Target(), marker);
    // Without this check a missing marker would pass, since a null target equals a null marker.
    ASSERT_NE(marker, nullptr);
  }
}

TEST_F(CameraModesTest, TheInsideViewShowsTheCabinAndUsesTheInsideCamera) {
  cam_->setCameraType(CarCameraType::LockInside);
  EXPECT_TRUE(cam_->interiorModel.get()->activeSelf());
  EXPECT_FALSE(cam_->exteriorModel.get()->activeSelf());
  EXPECT_TRUE(follow_->childCamera.get()->activeSelf());
  // Only the camera component of the main camera is switched off; the child camera takes over the
  // picture.
  EXPECT_FALSE(rig_->mainCamera.get()->GetComponent<engine::Camera>()->enabled());
  RunFrames(2);
  EXPECT_FLOAT_EQ(follow_->childCamera.get()->GetComponent<engine::Camera>()->fieldOfView, 60.f);
  EXPECT_LT(engine::Vector3::Distance(rig_->transform().position(), cam_->cameraLockInside.get()->transform().position()), 0.01f);
  // Only the cabin draws: the tyres of the low cars stand higher than the bonnet.
  GameObject& model = car_->transform().Find("Model")->gameObject();
  // The search returns renderers on active objects, so with the exterior switched off the list
  // holds what is drawn in this view.
  for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>()) {
    EXPECT_TRUE(renderer->transform().IsChildOf(cam_->interiorModel.get()->transform())) << renderer->gameObject().name();
  }
  // Leaving the inside view has to undo each of the switches checked above.
  cam_->setCameraType(CarCameraType::FreeTurn);
  EXPECT_EQ(model.GetComponentsInChildren<engine::MeshRenderer>().size(), 5u);  // body and four wheels
  EXPECT_FALSE(cam_->interiorModel.get()->activeSelf());
  EXPECT_TRUE(cam_->exteriorModel.get()->activeSelf());
  EXPECT_FALSE(follow_->childCamera.get()->activeSelf());
  EXPECT_TRUE(rig_->mainCamera.get()->GetComponent<engine::Camera>()->enabled());
}

TEST_F(CameraModesTest, KeyCSwitchesAndTheRightMouseButtonOrbitsUntilReleased) {
  engine::Input::SetKey(engine::KeyCode::C, true);
  RunFrames(1);
  // Pressed for one frame and released for the next, the key counts as a single switch, from
  // FreeTurn to LockBack.
  engine::Input::SetKey(engine::KeyCode::C, false);
  RunFrames(1);
  EXPECT_EQ(cam_->carCameraType, CarCameraType::LockBack);
  engine::Input::SetKey(engine::KeyCode::Mouse1, true);
  RunFrames(2);
  EXPECT_EQ(cam_->carCameraType, CarCameraType::LockSelfAround);
  EXPECT_EQ(Target(), cam_->cameraLockSelfAround.get());
  EXPECT_TRUE(cam_->cameraLockSelfAround.get()->activeSelf());
  engine::Input::SetKey(engine::KeyCode::Mouse1, false);
  RunFrames(2);
  // Releasing the button returns to the mode used before the orbit, here LockBack and not the
  // default FreeTurn.
  EXPECT_EQ(cam_->carCameraType, CarCameraType::LockBack);
  EXPECT_FALSE(cam_->cameraLockSelfAround.get()->activeSelf());
}

TEST_F(CameraModesTest, TheGamepadsRightStickOrbitsAndLetsGoAfterItRests) {
  engine::Input::SetAxis(engine::GamepadAxis::RightX, 0.8f);
  RunFrames(2);
  EXPECT_EQ(cam_->carCameraType, CarCameraType::LockSelfAround);
  engine::Input::SetAxis(engine::GamepadAxis::RightX, 0.f);
  // Ten frames of rest are too short to end the look; the further second below is long enough. A
  // stick has no release event as a mouse button has, so time at rest decides.
  RunFrames(10);
  EXPECT_EQ(cam_->carCameraType, CarCameraType::LockSelfAround);  // a short rest keeps looking
  RunSeconds(1.f);
  EXPECT_EQ(cam_->carCameraType, CarCameraType::FreeTurn);
}

TEST_F(CameraModesTest, AtOneHundredAndFiftyKmhTheFollowCameraAimsAtSeventyFiveDegrees) {
  auto* body = car_->GetComponent<engine::Rigidbody>();
  for (int i = 0; i < 5; ++i) {
    // 160 km/h is 44.4 m/s. The velocity is set again on each frame so that the physics step
    // cannot slow the car before the camera reads it.
    body->SetVelocity(car_->transform().forward() * (160.f / 3.6f));
    RunFrames(1);
  }
  // The speed part is capped at 150 km/h, so 160 km/h gives 55 + 15 + 5 = 75 degrees.
  EXPECT_NEAR(follow_->targetFieldOfView, 75.f, 1e-3f);
  RunSeconds(0.5f);
  // The car now rolls freely and may drop below the cap, so the expected value is worked out from
  // the current speed: 120 km/h would give 55 + 12 + 5 = 72.
  EXPECT_NEAR(follow_->targetFieldOfView, 55.f + 15.f * std::min(follow_->speed / 150.f, 1.f) + 5.f, 1e-3f);
}

TEST_F(CameraModesTest, TheFollowCameraSitsBehindAndAboveTheCarAtRest) {
  RunSeconds(3.f);
  const engine::vec3 look = cam_->cameraLookPosition.get()->transform().position();
  const engine::vec3 at = rig_->transform().position();
  // Turned into the car's own axes, a negative z means behind the car whichever way it is parked.
  const engine::vec3 back = car_->transform().InverseTransformDirection(at - look);
  EXPECT_LT(back.z, -8.f);
  EXPECT_NEAR(at.y - look.y, 5.f, 0.6f);
  // At rest the speed part is zero, which leaves 55 + 5 = 60 degrees.
  EXPECT_NEAR(follow_->targetFieldOfView, 60.f, 0.5f);
}

TEST_F(CameraModesTest, PausingStopsTheFollowCameraAndResumingRestartsIt) {
  GameControl::Instance()->setPause();
  EXPECT_FALSE(follow_->enabled());
  GameControl::Instance()->setResume();
  EXPECT_TRUE(follow_->enabled());
}

TEST_F(CameraModesTest, PausingTheCarClosesTheInsideViewAndResumingReopensIt) {
  cam_->setCameraType(CarCameraType::LockInside);
  ASSERT_TRUE(cam_->cameraLockInside.get()->activeSelf());
  GameControl::Instance()->setPause();
  // The pause switches off the inside marker object, and the resume brings it back with the mode
  // still at LockInside.
  EXPECT_FALSE(cam_->cameraLockInside.get()->activeSelf());
  GameControl::Instance()->setResume();
  EXPECT_TRUE(cam_->cameraLockInside.get()->activeSelf());
  EXPECT_EQ(cam_->carCameraType, CarCameraType::LockInside);
}

TEST_F(CameraModesTest, TheBackPedalAtSpeedDipsTheFollowCamera) {
  auto* input = car_->GetComponent<CarExtremeInputUI>();
  ASSERT_NE(input, nullptr);
  // Speed is set by hand and no frame runs before the check, so the follow camera cannot replace
  // it with the real speed of the parked car.
  follow_->speed = 80.f;
  input->MoveToBack();
  // 80 x 0.015 = 1.2.
  EXPECT_NEAR(follow_->brakeIndex, 80.f * 0.015f, 1e-4f);
  // Cleared so that the second press would show up if it had any effect.
  follow_->brakeIndex = 0.f;
  cam_->setCameraType(CarCameraType::LockBack);  // only the follow view dips
  input->MoveToBack();
  EXPECT_EQ(follow_->brakeIndex, 0.f);
}
}  // namespace

namespace {
// The follow camera shakes on a crash of the car it follows, never on another car's.
TEST_F(CameraModesTest, TheFollowCameraShakesOnItsOwnCarsCrash) {
  CarCrash crash;
  crash.normal = engine::vec3(0.f, 0.f, 1.f);
  crash.relativeVelocity = engine::vec3(0.f, 0.f, -20.f);
  GameObject& other = GameObject::Create("OtherCar");
  crash.car = engine::Ref<GameObject>(&other);
  // The other car's crash comes first, while the shake value is still zero; after the own crash an
  // ignored event could not be told apart so easily.
  CarCrashEvents::OnCarCrash.Raise(crash);
  EXPECT_FLOAT_EQ(follow_->index, 0.f);
  crash.car = engine::Ref<GameObject>(&car_->gameObject());
  CarCrashEvents::OnCarCrash.Raise(crash);
  // No frame runs after the event, so this is the value set by the handler itself.
  EXPECT_FLOAT_EQ(follow_->index, 4.f);  // 20 m/s / 5
}
}  // namespace
