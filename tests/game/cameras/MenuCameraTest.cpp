// The menu stage's cameras and show car on the real menu scene or small rigs.
#include <gtest/gtest.h>

#include "cameras/CamLookAtCar.h"
#include "cameras/CamUICar.h"
#include "cameras/GestureRecognition.h"
#include "cameras/ShowCarControl.h"
#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/GameData.h"
#include "support/GameTest.h"

namespace {
using engine::GameObject;
using engine::Touch;
using engine::TouchPhase;
using engine::vec2;
using engine::vec3;

class MenuCameraTest : public vtest::GameTest {
 protected:
  // The scene is loaded and stepped one frame before the main camera is looked up. The result is
  // dereferenced unchecked, so the menu scene's main camera must carry a CamUICar.
  CamUICar& LoadMenu() {
    engine::SceneManager::LoadSceneNow("Main");
    RunFrames(1);
    return *engine::Camera::main()->GetComponent<CamUICar>();
  }
};

TEST_F(MenuCameraTest, ACarShowFlightLastsItsDistanceOverTheSpeedHeldBetweenHalfAndOneAndAHalfSeconds) {
  CamUICar& fly = LoadMenu();
  struct Case {
    float distance, seconds;
  };
  // The cases imply a flight speed of 10 units per second. 20 / 10 = 2 is cut to 1.5, 3 / 10 = 0.3
  // is raised to 0.5, and 8 / 10 = 0.8 lies between the bounds and passes unchanged.
  for (const Case c : {Case{20.f, 1.5f}, Case{3.f, 0.5f}, Case{8.f, 0.8f}}) {
    EXPECT_NEAR(fly.FlightDuration(c.distance), c.seconds, 1e-5f) << c.distance;
  }
  // A real flight from far away takes the longest time and ends at the framing's point.
  fly.transform().SetPosition(vec3(-20.f, 3.f, 20.f));
  // The duration is worked out from where the camera stands at this call, so the camera must be
  // moved away first.
  fly.EnterCarShowUI();
  EXPECT_FLOAT_EQ(fly.durationTime, 1.5f);
  // 1.4 s is just short of the 1.5 s flight, so the camera must still be on its way. The next 0.2
  // s carry it past the end.
  RunSeconds(1.4f);
  EXPECT_GT(engine::Vector3::Distance(fly.transform().position(), CamUICar::carShowPositions[0]), 0.05f);
  RunSeconds(0.2f);
  EXPECT_LT(engine::Vector3::Distance(fly.transform().position(), CamUICar::carShowPositions[0]), 0.6f);
}

TEST_F(MenuCameraTest, TheMainMenuFramingHandsOverToTheOrbitOnceTheFlightEnds) {
  CamUICar& fly = LoadMenu();
  // The flight and the orbit sit on the same camera object and take turns: while one is enabled
  // the other must be disabled, or both would steer one transform.
  auto* orbit = fly.GetComponent<CamLookAtCar>();
  fly.EnterMain();
  EXPECT_TRUE(fly.enabled());
  EXPECT_FALSE(orbit->enabled());
  // EnterMain sets durationTime, so the wait is read from it after the call rather than fixed in
  // the test.
  RunSeconds(fly.durationTime + 0.1f);
  EXPECT_FALSE(fly.enabled());
  EXPECT_TRUE(orbit->enabled());
  EXPECT_FLOAT_EQ(orbit->distanceTarget, CamUICar::carMainDistanceTargets[0]);
  EXPECT_NEAR(orbit->wantedRotationAngleX, 9.f, 1e-4f);
  // The car show takes the camera back from the orbit.
  fly.EnterCarShowUI();
  EXPECT_TRUE(fly.enabled());
  EXPECT_FALSE(orbit->enabled());
}

TEST_F(MenuCameraTest, ADragOfOneHundredPixelsInOneFrameTurnsTheWantedYawByTheTenDegreeClamp) {
  GameObject& target = GameObject::Create("Target");
  GameObject& area = GameObject::Create("Area");
  auto& gesture = area.AddComponent<GestureRecognition>();
  gesture.SetEnabled(false);  // the test sets the drag itself
  gesture.deltaMove = vec2(100.f, 0.f);
  GameObject& cam = GameObject::Create("Cam");
  auto& orbit = cam.AddComponent<CamLookAtCar>();
  // The orbit starts with a pitch of 12 degrees, from which the vertical drag below counts up.
  orbit.SetCameraInfo(&target.transform(), &gesture, 6.f, 12.f, 0.f);
  engine::App::RunFrames(1, 0.02f);
  EXPECT_NEAR(orbit.wantedRotationAngle, 10.f, 0.01f);  // not 30; the idle sway adds a hair
  // The disabled gesture never clears deltaMove, so this drag is applied again on each of the four
  // frames. A negative vertical drag raises the pitch.
  gesture.deltaMove = vec2(0.f, -1000.f);
  engine::App::RunFrames(4, 0.02f);  // 12 + 4 x 10 would be 52
  EXPECT_FLOAT_EQ(orbit.wantedRotationAngleX, CamLookAtCar::kMaxPitch);
}

TEST_F(MenuCameraTest, ATouchThatBeginsOnAnExcludedRectangleNeverMovesTheCameraEvenDraggedOut) {
  // The excluded rectangle is given in shares of the screen, so the size must be known: a quarter
  // of 480 puts its upper edge at y = 120. A touch at y = 60 begins inside it, one at y = 300
  // outside.
  engine::DeviceInfo::SetScreenSize(800, 480);
  GameObject& area = GameObject::Create("Area");
  auto& gesture = area.AddComponent<GestureRecognition>();
  gesture.exceptRegions = {engine::Rect{0.f, 0.f, 1.f, 0.25f}};  // the bottom quarter
  auto touch = [](vec2 at, vec2 delta, TouchPhase phase) {
    engine::Input::SetTouches({Touch{1, at, delta, phase}});
    engine::App::RunFrames(1, 0.02f);
  };
  touch({400.f, 60.f}, {0.f, 0.f}, TouchPhase::Began);
  for (int i = 1; i <= 5; ++i) {
    // The finger is at y = 100 on the first step, still inside, and at 140 on the second, outside.
    // Only the starting point may decide, so the result must not change on the way.
    touch({400.f, 60.f + 40.f * i}, {0.f, 40.f}, TouchPhase::Moved);
    EXPECT_FALSE(gesture.isMove);
    EXPECT_EQ(gesture.deltaMove, vec2(0.f));
  }
  touch({400.f, 260.f}, {0.f, 0.f}, TouchPhase::Ended);
  // A frame without touches separates the two drags. Both use finger id 1, so the second must be
  // judged by its own starting point.
  engine::Input::SetTouches({});
  engine::App::RunFrames(1, 0.02f);
  // The same drag begun above the rectangle moves.
  touch({400.f, 300.f}, {0.f, 0.f}, TouchPhase::Began);
  touch({430.f, 300.f}, {30.f, 0.f}, TouchPhase::Moved);
  EXPECT_TRUE(gesture.isMove);
  EXPECT_EQ(gesture.deltaMove, vec2(30.f, 0.f));
  engine::Input::SetTouches({});
}

TEST_F(MenuCameraTest, ReShowingTheSameCarKeepsItsModelAndAnotherCarReplacesIt) {
  LoadMenu();
  ShowCarControl* show = ShowCarControl::Instance();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->lastCarID, GameData::playerCarID);
  ASSERT_NE(show->currentCom.get(), nullptr);
  GameObject* first = show->GetCurrentPlayerCar();
  // The car ID has not changed, so this call must neither load a model nor replace the object,
  // which the unchanged count and pointer show.
  show->ShowCurrentPlayerCar();
  EXPECT_EQ(show->loadedModels, 1);
  EXPECT_EQ(show->GetCurrentPlayerCar(), first);
  // The ID must differ from the car already shown, or the next call would keep the old model and
  // the count would stay at 1.
  GameData::SetPlayerCarID(4);
  show->ShowCurrentPlayerCar();
  RunFrames(1);
  EXPECT_EQ(show->loadedModels, 2);
  EXPECT_EQ(show->lastCarID, 4);
  ASSERT_NE(show->GetCurrentPlayerCar(), nullptr);
  EXPECT_NE(show->GetCurrentPlayerCar()->transform().Find("Com"), nullptr);
}

}  // namespace
