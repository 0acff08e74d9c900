// The small map over each scene's picture, and the daily-gift button's count of driving time.
#include <gtest/gtest.h>

#include "car/CarControl.h"
#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAtlas.h"
#include "frame/GameControl.h"
#include "frame/GameDataSetting.h"
#include "hud/MapPicture.h"
#include "hud/MiniMapCircle.h"
#include "hud/MiniMapRect.h"
#include "engine/ui/TextureWidget.h"
#include "hud/UIPlay.h"
#include "hud/UIPlayDailyGift.h"
#include "hud/UIPlaySmallMap.h"
#include "progress/DailyGiftManage.h"
#include "scenes/SceneRoadNetwork.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManage.h"

namespace {
// Runs the HUD's small map and gift button inside real drives, with a null renderer in place of a
// window. Each test loads a scene through Drive, then reaches the live HUD through
// UIPlay::Instance(), so nothing of the HUD may be touched before Drive has run. The tests move
// the car or set the gift's counters by hand and call Follow or Step directly, which keeps the
// expected numbers independent of frame timing.
class HudMapAndGiftTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Input::Reset();
    GameDataSetting::RunOnce();
    engine::DeviceInfo::SetScreenSize(1280, 720);
    // An input system that is already registered is kept, so a second one is never added beside
    // it.
    if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    TutorialManage::tutorialOperationState = 1;
  }
  // Traffic is off so that no other cars take part in the drive. A failed load leaves this helper
  // before any frame runs, which is why it returns void, as ASSERT_TRUE requires.
  void Drive(const std::string& scene) {
    DriveStart::Choice choice;
    choice.scene = scene;
    choice.traffic = false;
    std::string error;
    ASSERT_TRUE(DriveStart::Load(choice, error)) << error;
    RunFrames(3);
  }
  static MiniMapCircle& SmallMap() { return *UIPlay::Instance()->uiPlaySmallMap->m_miniMapCircle.get(); }
};

// A world point on the roads, a junction, where the picture must show road.
TEST_F(HudMapAndGiftTest, EachScenesSmallMapCentresItsWindowOnTheCarOverItsRoad) {
  // Each pass loads another scene, so the picture, car and map are fetched again inside the loop
  // and not kept across passes.
  for (const char* scene : {"City", "Seaport", "Mountain"}) {
    SCOPED_TRACE(scene);
    Drive(scene);
    const MapPicture* picture = MapPicture::Current();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->picture, nullptr);
    EXPECT_EQ(SmallMap().miniMap, picture->picture);
    const engine::vec3 point = SceneRoadNetwork::Current()->graph().nodes().back().position;
    engine::GameObject& car = DriveSession::Instance()->currentCarControl->gameObject();
    car.transform().SetPosition(point);
    const engine::vec2 uv = picture->PictureUv(point);
    const UIPlaySmallMap& small = *UIPlay::Instance()->uiPlaySmallMap.get();
    EXPECT_EQ(small.rectGroup->activeSelf(), picture->useRectMap) << "the scene's variant shows";
    EXPECT_EQ(small.circleGroup->activeSelf(), !picture->useRectMap);
    if (picture->useRectMap) {
      // The picture slides so that the point sits at the turning centre, under the marker.
      MiniMapRect& rect = *small.m_miniMapRect.get();
      // No frame has run since the car was moved, so physics cannot have carried it off the point
      // before the map follows it.
      rect.Follow(1.f);
      const engine::vec3 quad = rect.quad->transform().localPosition();
      // A point at uv 0.5 leaves the quad at 0; one at uv 0.75 shifts it by a quarter of MapSize
      // the other way.
      EXPECT_NEAR(quad.x, -(uv.x - 0.5f) * rect.MapSize, 1e-2f);
      EXPECT_NEAR(quad.y, -(uv.y - 0.5f) * rect.MapSize, 1e-2f);
    } else {
      SmallMap().Follow(1.f);
      EXPECT_NEAR(SmallMap()._centerX, uv.x, 1e-4f);
      EXPECT_NEAR(SmallMap()._centerY, uv.y, 1e-4f);
      EXPECT_NEAR(SmallMap().mat_MiniMap->GetFloat("_Radius"), 1.f / 3.f, 1e-5f) << "the window is a third of the picture";
    }
    const int size = picture->picture->width();
    // The width scales both coordinates, so the sample takes the picture as square.
    const engine::vec4 pixel = picture->picture->GetPixel(static_cast<int>(uv.x * size), static_cast<int>(uv.y * size));
    EXPECT_GT(pixel.x + pixel.y + pixel.z, 2.f) << "the picture shows a light road under the point";
  }
}

TEST_F(HudMapAndGiftTest, AfterACarChangeTheSmallMapFollowsTheNewCar) {
  Drive("City");
  CarControl* other = DriveSession::SpawnPlayerCar(2, engine::vec3(40.f, 0.6f, 40.f), engine::vec3(0.f, 90.f, 0.f));
  ASSERT_NE(other, nullptr);
  // Spawning alone is not what this test relies on: the new car is handed to the HUD here, and the
  // frame after it lets the map settle on its target.
  UIPlay::Instance()->setCarUIInteractive(other);
  RunFrames(1);
  EXPECT_EQ(SmallMap().target.get(), &other->gameObject());
  EXPECT_EQ(UIPlay::Instance()->m_carControl.get(), other);
}

TEST_F(HudMapAndGiftTest, TheGiftCountdownCrossesAMinuteAndMakesTheGiftReady) {
  Drive("City");
  UIPlayDailyGift& gift = *UIPlay::Instance()->uiPlayDailyGift.get();
  DailyGiftManage::currentOpenGiftCount = 1;  // the second gift waits 90 s
  // Cleared first, so that the check for true at the end can only pass if the counting set it.
  DailyGiftManage::DailyGiftEnableState = false;
  ASSERT_EQ(DailyGiftManage::GetCurrentWaitOpenGiftTime(), 90);
  gift.pastTime = 29.5f;
  gift.lastPastTime = -1;
  // 29.5 + 0.4 = 29.9 s driven leaves 60.1 of the 90 s, shown as 01:00; the next 0.2 s leaves
  // 59.9, which is cut down to 00:59.
  gift.Step(0.4f);
  EXPECT_EQ(gift.labCountDownTime->text(), "01:00");
  gift.Step(0.2f);
  EXPECT_EQ(gift.labCountDownTime->text(), "00:59");
  EXPECT_FALSE(gift.glowing());
  // Paused, the count stands still.
  GameControl::Instance()->setPause();
  RunSeconds(2.f);
  EXPECT_NEAR(gift.pastTime, 30.1f, 1e-3f);
  GameControl::Instance()->setResume();
  // 30.1 + 60 = 90.1 s passes the 90 s wait, so the text changes from a time to Roll.
  gift.Step(60.f);
  EXPECT_EQ(gift.labCountDownTime->text(), "Roll");
  EXPECT_TRUE(gift.glowing());
  EXPECT_TRUE(DailyGiftManage::DailyGiftEnableState) << "the driving time made the gift ready";
  // With the opened count equal to the total no gift is left to wait for, and the label ends the
  // count.
  DailyGiftManage::currentOpenGiftCount = DailyGiftManage::DailyGiftCount;
  gift.Step(0.1f);
  EXPECT_EQ(gift.labCountDownTime->text(), "End");
}
}  // namespace
