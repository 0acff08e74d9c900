// The paint the player sees is the colour table's colour: a show car painted from its table
// row, lit by an even white light, shows that row's colour on its door seen head-on.
// Needs a display (xvfb-run with Mesa); skipped without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "data/Table_CarColor.h"
#include "data/Table_UserCar.h"
#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "prefabs/cars/CarColorSetting.h"
#include "support/GameTest.h"

namespace {
using engine::vec3;

class CarPaintColourTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
  }
  void TearDown() override {
    engine::App::Shutdown();
    renderer_.reset();
    window_.reset();
    engine::RenderSettings::Reset();
    GameTest::TearDown();
  }
  bool OpenWindow() {
    if (!engine::Window::DisplayAvailable()) return false;
    engine::WindowSettings settings;
    settings.width = 320;
    settings.height = 240;
    settings.hidden = true;
    settings.vsync = false;
    window_ = engine::Window::Open(settings);
    if (!window_) return false;
    engine::DeviceInfo::SetScreenSize(settings.width, settings.height);
    renderer_ = engine::RenderSystem::CreateGL(*window_);
    if (!renderer_) return false;
    engine::App::AddSystem(renderer_);
    return true;
  }
  // The median of each channel over a patch in the middle of the frame (seams and handles
  // do not move a median).
  std::array<int, 3> MedianAtCentre() {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer_->ReadPixels(rgba, w, h));
    std::array<int, 3> out{};
    for (int c = 0; c < 3; ++c) {
      std::vector<int> v;
      for (int y = h / 2 - 6; y <= h / 2 + 6; ++y) {
        for (int x = w / 2 - 6; x <= w / 2 + 6; ++x) v.push_back(rgba[(static_cast<size_t>(y) * w + x) * 4 + c]);
      }
      std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
      out[static_cast<size_t>(c)] = v[v.size() / 2];
    }
    return out;
  }

  std::unique_ptr<engine::Window> window_;
  std::shared_ptr<engine::RenderSystem> renderer_;
};

TEST_F(CarPaintColourTest, TheDoorSeenHeadOnShowsTheTableColourUnderAnEvenWhiteLight) {
  if (!OpenWindow()) GTEST_SKIP() << "no display";
  engine::RenderSettings::ambientLight = engine::vec4(1.f);  // no sun: the same light from every side
  engine::GameObject& cam = engine::GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(vec3(-6.f, 0.75f, 0.f));
  cam.transform().LookAt(vec3(0.f, 0.75f, 0.f));
  cam.AddComponent<engine::Camera>().fieldOfView = 20.f;
  auto& setting = engine::GameObject::Create("CarColorSetting").AddComponent<CarColorSetting>();
  // Red, black, white and yellow of the Lykan; the Hummer's and the Bentley's first colours.
  struct Case {
    int car, colour;
  };
  for (const Case c : {Case{1, 1}, Case{1, 2}, Case{1, 3}, Case{1, 4}, Case{3, 1}, Case{7, 1}}) {
    const VantorData::CarColorStruct* row = VantorData::Table_CarColor::QueryRow(c.car, c.colour);
    ASSERT_NE(row, nullptr) << c.car << "/" << c.colour;
    VantorData::Table_UserCar::RecordPaintColorID(c.car, c.colour, false);
    RunFrames(1);  // the setting starts
    setting.SetPaintColor();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ResourcesManage::path_PerfabShowCars[c.car - 1]);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* car = engine::Instantiate(*prefab);
    RunFrames(2);
    const std::array<int, 3> seen = MedianAtCentre();
    const std::array<int, 3> table = {static_cast<int>(row->changeColorR), static_cast<int>(row->changeColorG),
                                      static_cast<int>(row->changeColorB)};
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_NEAR(seen[static_cast<size_t>(ch)], table[static_cast<size_t>(ch)], 6)
          << "car " << c.car << " colour " << c.colour << " channel " << ch;
    }
    engine::Destroy(car);
    RunFrames(1);
  }
}
}  // namespace
