// The driving cameras keep the car in sight in every scene: with the car standing at each
// garage and at fixed places along the roads, the follow, chase and side cameras come to
// rest where nothing (a building, the ground, a lamp post, a tree) lies between them and the
// point they look at, and never inside a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cameras/CamCarControl.h"
#include "cameras/CamSmoothFollow.h"
#include "cameras/CamThroughWall.h"
#include "cameras/CameraViewBlockers.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "data/GarageData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "progress/GarageManage.h"
#include "scenes/SceneRoadNetwork.h"
#include "session/DriveSession.h"
#include "support/GameTest.h"

namespace {
using engine::vec3;

// A spot where the car is set down for the check; the name only serves the failure messages.
struct Place {
  vec3 position;
  float yaw;  // degrees
  std::string name;
};

class CameraLineOfSight : public vtest::GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    // The input system is added only if the application has none yet, so a second set-up does not
    // register another one.
    if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
    GlobalData::SetCurrentSceneAIType(SceneAIType::FreeMode);
  }

  // The scene's garages, then five roads spread over its road graph (the car on the
  // road's middle, heading along it).
  std::vector<Place> Places(const std::string& scene) {
    // Reads the road network of the loaded scene, so it must be called after the scene load.
    // Garages of other scenes are left out by their scene name.
    std::vector<Place> places;
    for (int g = 1; g <= 6; ++g) {
      const GarageStruct* garage = GarageData::GetGarageData(g);
      if (garage && garage->senceName == scene) {
        places.push_back({garage->originPosition, garage->originEulerAngles.y, "garage " + std::to_string(g)});
      }
    }
    const auto& edges = SceneRoadNetwork::Current()->graph().edges();
    const auto& graph = SceneRoadNetwork::Current()->graph();
    for (int k = 0; k < 5; ++k) {
      // Multiplying before dividing spreads the picks evenly: with 50 edges they are 0, 10, 20, 30
      // and 40. The index stays below the size as long as the graph has at least one edge.
      const RoadEdge& e = edges[edges.size() * static_cast<size_t>(k) / 5];
      const vec3 a = graph.node(e.from).position, b = graph.node(e.to).position;
      // Yaw 0 faces +z, hence x before z in atan2: a road running along +x gives 90 degrees.
      const float yaw = std::atan2(b.x - a.x, b.z - a.z) * engine::Mathf::Rad2Deg;
      places.push_back({(a + b) * 0.5f + vec3(0.f, 0.6f, 0.f), yaw, "road " + e.name});
    }
    return places;
  }

  // Tells whether something cuts the straight line between two points. Walls and the ground are
  // found through physics, lamp posts and trees through CameraViewBlockers, so both have to be
  // asked.
  static bool Blocked(const vec3& from, const vec3& to) {
    const vec3 d = to - from;
    const float length = engine::Vector3::Magnitude(d);
    // Two points this close have no usable direction, and dividing by their distance could divide
    // by zero.
    if (length < 1e-3f) return false;
    const vec3 dir = d / length;
    const int walls = (1 << LayerManage::Wall()) | (1 << LayerManage::Ground());
    float blocker = 0.f;
    return engine::Physics::Raycast(from, dir, length, walls) || CameraViewBlockers::Cast(from, dir, length, 0.f, blocker);
  }
};

TEST_P(CameraLineOfSight, FollowChaseAndSideCamerasSeeTheCarAtFixedPlaces) {
  const std::string scene = GetParam();
  GameData::playerCarID = 3;  // the Hummer: the tallest body
  // The first garage that lies in the tested scene becomes the current one before the scene loads.
  for (int g = 1; g <= 6; ++g) {
    const GarageStruct* garage = GarageData::GetGarageData(g);
    if (garage && garage->senceName == scene) {
      GarageManage::SetCurrentGarage(garage);
      break;
    }
  }
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
  RunFrames(2);
  CarControl* car = DriveSession::Instance()->currentCarControl.get();
  ASSERT_NE(car, nullptr);
  auto* cam = car->GetComponent<CarCamera>();
  auto* setting = car->GetComponent<CarSetting>();
  CamThroughWall* wall = CamCarControl::Instance()->m_camSmoothFollow.get()->m_camThroughWall.get();
  ASSERT_NE(setting, nullptr);
  // Without registered blockers the sight check would pass for lamp posts and trees without
  // testing them.
  ASSERT_GT(CameraViewBlockers::Count(), 10) << "the scene's lamp posts and trees";
  const int walls = 1 << LayerManage::Wall();
  int checked = 0;
  for (const Place& place : Places(scene)) {
    setting->SetPosition(place.position, vec3(0.f, place.yaw, 0.f), true);
    for (CarCameraType type : {CarCameraType::FreeTurn, CarCameraType::LockBack, CarCameraType::LockSideView}) {
      cam->setCameraType(type);
      // Gives the camera time to come to rest after the car has jumped and the mode has changed.
      RunSeconds(1.5f);
      const vec3 eye = engine::Camera::main()->transform().position();
      // The line has to start at the point the camera really looks at: the wall component's look
      // point in the follow view, the car's marker in the other two.
      const vec3 look = type == CarCameraType::FreeTurn ? wall->LookPoint() : cam->cameraLookPosition.get()->transform().position();
      EXPECT_FALSE(Blocked(look, eye)) << scene << ", " << place.name << ", camera mode " << static_cast<int>(type);
      // A clear line does not rule out a wall right beside or behind the camera, so a sphere of
      // 0.3 m around it must be free of walls too.
      EXPECT_TRUE(engine::Physics::OverlapSphere(eye, 0.3f, walls).empty())
          << scene << ", " << place.name << ": the camera is inside a wall in mode " << static_cast<int>(type);
      ++checked;
    }
  }
  // Five roads and at least one garage make six places, each seen in three modes: 18 checks. This
  // fails if no garage matched the scene name.
  EXPECT_GE(checked, 3 * 6);
}

// Each value is used both to load the scene and to select its garages, so it must match the
// spelling in the garage data.
INSTANTIATE_TEST_SUITE_P(Scenes, CameraLineOfSight, ::testing::Values("City", "Seaport", "Mountain"));
}  // namespace
