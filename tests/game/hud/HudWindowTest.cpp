// The HUD drawn by the GL renderer in a real (hidden) window under Xvfb: it shows over the
// drive in every camera mode, and at 4:3 and 21:9 every control lies inside the window
// without covering another. Without a display the tests skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "frame/GameDataSetting.h"
#include "hud/UIPlay.h"
#include "progress/PlayerPossessData.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManage.h"

using engine::Rect;
using engine::vec3;

namespace {
struct Size {
  int width, height;
};

class HudWindowTest : public vtest::GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    renderer_.reset();
    window_.reset();
  }
  // A hidden window of that size with the GL renderer, and a City drive in it.
  bool Open(Size size) {
    if (!engine::Window::DisplayAvailable()) return false;
    engine::WindowSettings s;
    s.width = size.width;
    s.height = size.height;
    s.hidden = true;
    s.vsync = false;
    window_ = engine::Window::Open(s);
    if (!window_) return false;
    renderer_ = engine::RenderSystem::CreateGL(*window_);
    if (!renderer_) return false;
    engine::Input::Reset();
    engine::DeviceInfo::SetScreenSize(size.width, size.height);
    engine::App::AddSystem(renderer_);
    if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    GameDataSetting::RunOnce();
    TutorialManage::tutorialOperationState = 1;
    return Drive("City");
  }
  bool Drive(const std::string& scene) {
    DriveStart::Choice choice;
    choice.scene = scene;
    choice.traffic = false;
    std::string error;
    EXPECT_TRUE(DriveStart::Load(choice, error)) << error;
    RunFrames(4);
    return UIPlay::Instance() != nullptr;
  }
  // The mean colour of the window inside a rectangle (window pixels).
  vec3 Mean(const Rect& r) {
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer_->ReadPixels(px, w, h));
    vec3 sum(0.f);
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(h, static_cast<int>(r.yMax())); ++y) {
      for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(w, static_cast<int>(r.xMax())); ++x) {
        const unsigned char* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        sum += vec3(p[0], p[1], p[2]);
        ++n;
      }
    }
    return n ? sum / static_cast<float>(n) : sum;
  }
  // A widget's rectangle on the window, shrunk to its middle `share` (the opaque part of a
  // round button).
  static Rect RectOf(const std::string& path, float share = 1.f) {
    engine::GameObject* go = engine::GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return Rect{};
    const Rect r = go->GetComponent<engine::Widget>()->screenRect();
    const float w = r.width * share, h = r.height * share;
    return Rect{r.x + (r.width - w) / 2.f, r.y + (r.height - h) / 2.f, w, h};
  }
  // Every control of the HUD a player can touch now, by path.
  static std::vector<std::pair<std::string, Rect>> Controls() {
    std::vector<std::pair<std::string, Rect>> out;
    for (engine::Selectable* s : engine::Selectable::All()) {
      auto* w = s->GetComponent<engine::Widget>();
      const std::string path = engine::UISystem::PathOf(s->gameObject());
      if (w && path.rfind("UIRoot/UIPlay/", 0) == 0) out.emplace_back(path, w->screenRect());
    }
    return out;
  }
  std::unique_ptr<engine::Window> window_;
  std::shared_ptr<engine::RenderSystem> renderer_;
};

TEST_F(HudWindowTest, TheHudShowsOverTheDriveInEveryCameraMode) {
  if (!Open({1280, 720})) GTEST_SKIP() << "no display or no GL 3.3: window tests skipped";
  CarCamera& camera = *DriveSession::Instance()->currentCarControl->GetComponent<CarCamera>();
  const Rect pause = RectOf("UIRoot/UIPlay/Buttons/btnPause", 0.5f);
  const Rect speed = RectOf("UIRoot/UIPlay/Speed/labSpeed", 0.8f);
  const Rect sky(540.f, 560.f, 200.f, 80.f);  // the view's upper middle, free of the HUD
  std::vector<vec3> pauses, speeds, views;
  for (CarCameraType type : {CarCameraType::FreeTurn, CarCameraType::LockBack, CarCameraType::LockInside,
                             CarCameraType::LockSideView}) {
    camera.setCameraType(type);
    RunFrames(20);
    pauses.push_back(Mean(pause));
    speeds.push_back(Mean(speed));
    views.push_back(Mean(sky));
  }
  for (size_t i = 1; i < pauses.size(); ++i) {
    EXPECT_LT(glm::length(pauses[i] - pauses[0]), 20.f) << "the pause button looks the same over camera mode " << i + 1;
    EXPECT_LT(glm::length(speeds[i] - speeds[0]), 30.f) << "the speedometer looks the same over camera mode " << i + 1;
  }
  EXPECT_GT(glm::length(views[2] - views[0]), 20.f) << "the inside view shows another picture than the follow camera";
  // The pause button is drawn: its dark disc with the white bars, not the sky behind it.
  EXPECT_LT(pauses[0].x + pauses[0].y + pauses[0].z, 3 * 150.f);
  EXPECT_GT(pauses[0].x + pauses[0].y + pauses[0].z, 3 * 30.f);
}

class HudWindowShapeTest : public HudWindowTest, public ::testing::WithParamInterface<Size> {};

// Every control in the window and clear of the others, in both steering methods.
void ExpectControlsInside(Size size, const std::vector<std::pair<std::string, Rect>>& controls) {
  ASSERT_GE(controls.size(), 15u);
  for (size_t i = 0; i < controls.size(); ++i) {
    const auto& [path, r] = controls[i];
    EXPECT_GE(r.xMin(), 0.f) << path;
    EXPECT_GE(r.yMin(), 0.f) << path;
    EXPECT_LE(r.xMax(), static_cast<float>(size.width)) << path;
    EXPECT_LE(r.yMax(), static_cast<float>(size.height)) << path;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Rect& o = controls[j].second;
      const float dx = std::min(r.xMax(), o.xMax()) - std::max(r.xMin(), o.xMin());
      const float dy = std::min(r.yMax(), o.yMax()) - std::max(r.yMin(), o.yMin());
      EXPECT_FALSE(dx > 2.f && dy > 2.f) << path << " covers " << controls[j].first;
    }
  }
}

// The City has the round small map, the Mountain the rectangular one.
TEST_P(HudWindowShapeTest, EveryControlIsInsideTheWindowAndCoversNoOther) {
  if (!Open(GetParam())) GTEST_SKIP() << "no display or no GL 3.3: window tests skipped";
  for (const char* scene : {"City", "Mountain"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Drive(scene));
    for (CarSteerInputType type : {CarSteerInputType::UISteerButton, CarSteerInputType::UISteerWheel}) {
      PlayerPossessData::SetCarExtremeInputType(type);
      RunFrames(2);
      ExpectControlsInside(GetParam(), Controls());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FourThreeAndTwentyOneNine, HudWindowShapeTest,
                         ::testing::Values(Size{960, 720}, Size{1680, 720}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });
}  // namespace
