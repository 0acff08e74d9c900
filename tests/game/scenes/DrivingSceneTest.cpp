// The City built headless: the player car put in at the garage, the cameras on it, the
// generated world on its layers.
#include <gtest/gtest.h>

#include "cameras/CamCarControl.h"
#include "cameras/CamSmoothFollow.h"
#include "cameras/CarCamera.h"
#include "achievements/AchievementCarSampler.h"
#include "car/CarControl.h"
#include "car/CarWheel.h"
#include "data/GarageData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "progress/GarageManage.h"
#include "scenes/SceneGenerator.h"
#include "scenes/SceneRoadNetwork.h"
#include "session/DriveSession.h"
#include "support/GameTest.h"
#include "world/SceneSafetyNet.h"

namespace {
// Loads the game's tables and adds a null render system, so scenes can be built and simulated
// without a window. Each test then starts a drive through StartDrive and inspects the live
// objects.
class DrivingSceneTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
  }
  // Car id and garage are set before the load because the scene reads them while it puts the
  // player car in. Two frames then run before the session is asked for its car. The pointer
  // returned is not owned by the caller, and it is null when there is no session or no car, so
  // tests assert on it first.
  CarControl* StartDrive(int car, int garage) {
    GameData::playerCarID = car;
    GarageManage::SetCurrentGarage(GarageData::GetGarageData(garage));
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(GarageManage::GetCurrentSceneName().value_or("City")));
    RunFrames(2);
    DriveSession* control = DriveSession::Instance();
    return control ? control->currentCarControl.get() : nullptr;
  }
};

TEST_F(DrivingSceneTest, CarSixInGarageTwoIsTheLamborghiniAtTheGarageOriginFollowedByTheCameras) {
  CarControl* car = StartDrive(6, 2);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->gameObject().name(), "CarLamborghini(Clone)");
  const GarageStruct* garage = GarageData::GetGarageData(2);
  const engine::vec3 p = car->transform().position();
  EXPECT_NEAR(p.x, garage->originPosition.x, 0.3f);
  EXPECT_NEAR(p.z, garage->originPosition.z, 0.3f);
  // DeltaAngle compares around the circle, so 359 and 1 degrees count as 2 apart and not 358.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(car->transform().eulerAngles().y, garage->originEulerAngles.y), 0.f, 2.f);
  CamCarControl* rig = CamCarControl::Instance();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->car_CarControl.get(), car);
  // The follow camera must aim at the look position of this very car, not merely at some target.
  EXPECT_EQ(rig->m_camSmoothFollow.get()->target.get(), car->GetComponent<CarCamera>()->cameraLookPosition.get());
  EXPECT_TRUE(rig->m_camSmoothFollow.get()->enabled());
}

TEST_F(DrivingSceneTest, ACarThatDroveInIsReusedAndNoSecondCarIsMade) {
  CarControl* first = StartDrive(3, 1);
  ASSERT_NE(first, nullptr);
  const engine::vec3 where = first->transform().position();
  // Loads the scene directly and not through StartDrive, with the first car still alive. The
  // session must take over that same object and leave it where it stood.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("City"));
  RunFrames(2);
  EXPECT_EQ(engine::FindObjectsOfType<CarControl>(true).size(), 1u);
  ASSERT_NE(DriveSession::Instance(), nullptr);
  EXPECT_EQ(DriveSession::Instance()->currentCarControl.get(), first);
  EXPECT_NEAR(engine::Vector3::Distance(first->transform().position(), where), 0.f, 0.5f);
}

TEST_F(DrivingSceneTest, TheCarSettlesOnTheRoadOfItsGarage) {
  CarControl* car = StartDrive(4, 2);
  ASSERT_NE(car, nullptr);
  // Gives the suspension time to come to rest before height and tilt are measured.
  RunSeconds(2.f);
  const engine::vec3 p = car->transform().position();
  EXPECT_NEAR(p.y, 0.f, 0.25f);  // the origin is on the ground under the car
  EXPECT_GT(car->transform().up().y, 0.99f);
}

// Surfaces are recognised by the prefix of their object name, so renaming the generated objects
// breaks this test. The counts at the end make sure that the loop met both kinds; without them it
// would pass on a scene that has neither.
TEST_F(DrivingSceneTest, SurfacesLieOnTheirLayersAndTheRoadNetworkIsPublished) {
  ASSERT_NE(StartDrive(1, 1), nullptr);
  ASSERT_NE(SceneRoadNetwork::Current(), nullptr);
  EXPECT_GE(SceneRoadNetwork::Current()->graph().blocks().size(), 16u);
  EXPECT_NE(SceneRoadNetwork::Current()->Garage(1), nullptr);
  int facades = 0, asphalt = 0;
  for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>()) {
    const std::string& name = r->gameObject().name();
    if (name.rfind("Facade_", 0) == 0) {
      ++facades;
      EXPECT_EQ(r->gameObject().layer(), LayerManage::Wall());
    }
    if (name.rfind("Asphalt_", 0) == 0) {
      ++asphalt;
      EXPECT_EQ(r->gameObject().layer(), LayerManage::Ground());
    }
  }
  EXPECT_GT(facades, 0);
  EXPECT_GT(asphalt, 0);
}

TEST_F(DrivingSceneTest, ACarThatLeavesTheCityIsPutBackStandingOnTheNearestRoad) {
  CarControl* car = StartDrive(1, 2);
  ASSERT_NE(car, nullptr);
  SceneSafetyNet* net = SceneSafetyNet::Instance();
  ASSERT_NE(net, nullptr);
  // Off the edge of the land at speed, and fallen through the world in the middle of it.
  const engine::vec3 outside[] = {{net->boundsMax.x + 30.f, -3.f, 10.f}, {-20.f, net->lowestGround - 12.f, -3.f}};
  for (const engine::vec3& at : outside) {
    engine::Debug::Capture log;
    // Looked up before the car is moved, from the same point the car is sent to, so the expected
    // spot does not depend on where the net puts it.
    const SceneSafetyNet::RoadSpot* nearest = net->NearestSpot(at);
    ASSERT_NE(nearest, nullptr);
    car->transform().SetPosition(at);
    // The car gets a high speed as well: moving it back without clearing its velocity would throw
    // it off the road again.
    car->body()->SetVelocity(engine::vec3(60.f, -40.f, 0.f));
    RunFrames(2);
    const engine::vec3 p = car->transform().position();
    EXPECT_LT(engine::Vector3::Distance(p, nearest->position), 0.5f) << at.x;
    EXPECT_LT(engine::Vector3::Magnitude(car->body()->velocity()), 1.f) << "its fall is stopped";
    EXPECT_TRUE(log.Contains("SceneSafetyNet")) << "the put-back is logged";
    // The car needs time to settle on its suspension before all four wheels can report contact.
    RunSeconds(2.f);
    int grounded = 0;
    for (const auto& wheel : car->allWheelColliders) grounded += wheel->getWheelCollider()->isGrounded() ? 1 : 0;
    EXPECT_EQ(grounded, 4);
    EXPECT_FALSE(net->IsOutside(car->transform().position()));
  }
  // One put-back for each of the two places. A higher number would mean that the net also fired
  // while the car was settling on the road.
  EXPECT_EQ(net->PutBackCount(), 2);
}

TEST_F(DrivingSceneTest, ACarIsNearTheGroundOnlyWithGroundWithinThirtyMetresUnderIt) {
  CarControl* car = StartDrive(1, 2);
  ASSERT_NE(car, nullptr);
  RunSeconds(1.f);
  const engine::vec3 road = car->transform().position();
  EXPECT_TRUE(AchievementCarSampler::NearGround(*car)) << "standing on the road";
  // 25 metres up is within the reach of 30 and 40 is beyond it, both straight above the same piece
  // of road, so only the distance decides.
  car->transform().SetPosition(road + engine::vec3(0.f, 25.f, 0.f));
  EXPECT_TRUE(AchievementCarSampler::NearGround(*car)) << "high in a jump";
  car->transform().SetPosition(road + engine::vec3(0.f, 40.f, 0.f));
  EXPECT_FALSE(AchievementCarSampler::NearGround(*car));
  // Here height is not the reason: 20 metres past the bounds there is no ground underneath at all.
  car->transform().SetPosition(engine::vec3(SceneSafetyNet::Instance()->boundsMax.x + 20.f, -1.f, 0.f));
  EXPECT_FALSE(AchievementCarSampler::NearGround(*car)) << "beside the edge of the world";
}

TEST_F(DrivingSceneTest, SeaportAndMountainBuildAndStartAtTheirGarages) {
  for (int garage : {3, 6}) {
    CarControl* car = StartDrive(2, garage);
    ASSERT_NE(car, nullptr) << garage;
    const GarageStruct* g = GarageData::GetGarageData(garage);
    EXPECT_NEAR(car->transform().position().x, g->originPosition.x, 0.3f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), g->senceName);
    // A car that is still alive is reused by the next load, as the earlier test shows, so the
    // Seaport car has to go before the Mountain drive can start with one at its own garage. A
    // frame runs in between, before the next scene is loaded.
    engine::Destroy(&car->gameObject());
    RunFrames(1);
  }
}
}  // namespace
