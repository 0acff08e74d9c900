// The City drawn in a window (under xvfb with Mesa): what the follow camera shows, that every
// camera mode shows something else, and that a scripted drive is the same with the window
// as headless. Skipped when no display can be opened.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cameras/CamCarControl.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "data/GarageData.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "frame/GameStartup.h"
#include "prefabs/models/CarPaintMaterials.h"
#include "progress/GarageManage.h"
#include "scenes/RouteDriver.h"
#include "scenes/SceneRoadNetwork.h"
#include "session/DriveSession.h"
#include "support/GameTest.h"

namespace {
using engine::vec3;
using engine::vec4;

struct Frame {
  std::vector<unsigned char> rgba;  // rows from the top
  int width = 0, height = 0;
  vec3 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.f;
  }
  // Mean colour of a box of pixels.
  vec3 Mean(int x0, int y0, int x1, int y1) const {
    vec3 sum(0.f);
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x, ++n) sum += At(x, y);
    }
    return n ? sum / static_cast<float>(n) : sum;
  }
};

float Difference(const Frame& a, const Frame& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return static_cast<float>(sum / (a.rgba.size() * 255.0));
}

// Hue angle in degrees (0..360), or -1 for a grey: lit, shaded and reflecting paint keeps it.
float HueAngle(const vec3& c) {
  const float hi = std::max({c.x, c.y, c.z}), lo = std::min({c.x, c.y, c.z}), d = hi - lo;
  if (hi <= 0.f || d / hi < 0.2f) return -1.f;
  float h = hi == c.x ? std::fmod((c.y - c.z) / d, 6.f) : (hi == c.y ? (c.z - c.x) / d + 2.f : (c.x - c.y) / d + 4.f);
  h *= 60.f;
  return h < 0.f ? h + 360.f : h;
}

bool SameHue(const vec3& a, const vec3& b) {
  const float ha = HueAngle(a), hb = HueAngle(b);
  return ha >= 0.f && hb >= 0.f && std::fabs(engine::Mathf::DeltaAngle(ha, hb)) < 15.f;
}

class CityDrive : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
  }
  void TearDown() override {
    engine::App::Shutdown();
    renderer_.reset();
    window_.reset();
    GameTest::TearDown();
  }
  bool OpenWindow() {
    if (!engine::Window::DisplayAvailable()) return false;
    engine::WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    settings.hidden = true;
    settings.vsync = false;
    window_ = engine::Window::Open(settings);
    if (!window_) return false;
    window_->Resize(settings.width, settings.height);
    engine::DeviceInfo::SetScreenSize(window_->width(), window_->height());
    renderer_ = engine::RenderSystem::CreateGL(*window_);
    if (!renderer_) return false;
    engine::App::AddSystem(renderer_);
    return true;
  }
  CarControl* Drive(int car, int garage) {
    if (!renderer_) engine::App::AddSystem(engine::RenderSystem::CreateNull());
    GameData::playerCarID = car;
    GarageManage::SetCurrentGarage(GarageData::GetGarageData(garage));
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow("City"));
    RunFrames(2);
    return DriveSession::Instance() ? DriveSession::Instance()->currentCarControl.get() : nullptr;
  }
  Frame Grab() {
    Frame f;
    EXPECT_TRUE(renderer_->ReadPixels(f.rgba, f.width, f.height));
    return f;
  }

  std::unique_ptr<engine::Window> window_;
  std::shared_ptr<engine::RenderSystem> renderer_;
};

TEST_F(CityDrive, TheFollowCameraShowsTheCarUnderTheSkyOnTheRoad) {
  if (!OpenWindow()) GTEST_SKIP() << "no display";
  CarControl* car = Drive(6, 2);
  ASSERT_NE(car, nullptr);
  RunSeconds(2.f);
  const Frame f = Grab();
  ASSERT_EQ(f.width, 320);
  // Where the car's body is on screen.
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // The rear deck: paint seen from behind and above, in front of the tail lamps.
  const vec3 deck = car->transform().TransformPoint(vec3(0.f, 0.62f, -1.6f));
  const vec3 body = cam->WorldToScreenPoint(deck);
  const int cx = static_cast<int>(body.x), cy = f.height - 1 - static_cast<int>(body.y);
  EXPECT_NEAR(cx, f.width / 2, 8);  // the car is in the middle of the frame
  ASSERT_GT(cy, 10);
  ASSERT_LT(cy, f.height - 4);
  // Around it, a good share of the pixels wear the paint's hue (lit, shaded or with the
  // sky's reflection, the hue stays).
  const vec3 paint(CarPaintMaterials::ForCar(6)->GetColor("_ChangeColor"));
  auto paintShare = [&](int x0, int y0, int x1, int y1) {
    int match = 0, all = 0;
    for (int y = std::max(0, y0); y < std::min(f.height, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(f.width, x1); ++x, ++all) {
        match += SameHue(f.At(x, y), paint);
      }
    }
    return all ? static_cast<float>(match) / all : 0.f;
  };
  EXPECT_GT(paintShare(cx - 18, cy - 18, cx + 18, cy + 12), 0.25f);
  EXPECT_LT(paintShare(150, 2, 170, 12), 0.05f);  // the sky and the road do not
  EXPECT_LT(paintShare(cx - 45, f.height - 12, cx - 35, f.height - 4), 0.05f);
  // Sky: bright and blue above the street.
  const vec3 sky = f.Mean(150, 2, 170, 12);
  EXPECT_GT(sky.z, sky.x + 0.1f);
  EXPECT_GT(sky.z, 0.6f);
  // Road beside the car: a dark grey.
  const vec3 road = f.Mean(cx - 45, f.height - 12, cx - 35, f.height - 4);
  EXPECT_LT(std::fabs(road.x - road.z), 0.08f);
  EXPECT_LT(road.x, 0.5f);
}

TEST_F(CityDrive, EveryCameraModeShowsADifferentFrame) {
  if (!OpenWindow()) GTEST_SKIP() << "no display";
  CarControl* car = Drive(3, 2);
  ASSERT_NE(car, nullptr);
  RunSeconds(1.f);
  auto* cam = car->GetComponent<CarCamera>();
  std::vector<Frame> frames;
  for (CarCameraType type : {CarCameraType::FreeTurn, CarCameraType::LockBack, CarCameraType::LockInside,
                             CarCameraType::LockSideView, CarCameraType::LockSelfAround}) {
    cam->setCameraType(type);
    RunSeconds(1.f);
    frames.push_back(Grab());
  }
  for (size_t a = 0; a < frames.size(); ++a) {
    for (size_t b = a + 1; b < frames.size(); ++b) EXPECT_GT(Difference(frames[a], frames[b]), 0.02f) << a << " vs " << b;
  }
}

// The same drive, with the window and without, lands on the same spots.
TEST_F(CityDrive, AScriptedDriveIsTheSameWithTheWindowAndHeadless) {
  auto run = [this](bool window) {
    std::vector<vec3> positions;
    if (window && !OpenWindow()) return positions;
    CarControl* car = Drive(6, 2);
    if (!car) return positions;
    car->gameObject().AddComponent<RouteDriver>().points = RouteDriver::CityLoop(SceneRoadNetwork::Current()->graph());
    for (int i = 0; i < 8; ++i) {
      RunSeconds(1.f);
      positions.push_back(car->transform().position());
    }
    return positions;
  };
  const std::vector<vec3> headless = run(false);
  ASSERT_EQ(headless.size(), 8u);
  EXPECT_GT(engine::Vector3::Distance(headless.front(), headless.back()), 30.f);  // it really drove
  engine::App::Shutdown();
  GameStartup::Restart();
  engine::Random::InitState(12345);
  const std::vector<vec3> windowed = run(true);
  if (windowed.empty()) GTEST_SKIP() << "no display";
  for (size_t i = 0; i < headless.size(); ++i) EXPECT_LT(engine::Vector3::Distance(headless[i], windowed[i]), 1e-3f) << i;
}
}  // namespace
