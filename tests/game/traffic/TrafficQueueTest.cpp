// Cars that wait behind something: a car ahead that leaves the road, a ring of cars waiting
// on each other, the player's car standing in the lane.
#include <gtest/gtest.h>

#include <algorithm>

#include "TrafficFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/NameTables.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAIController.h"

using namespace engine;

namespace {

class TrafficQueueTest : public TrafficFixture {
 protected:
  // A manager whose pool is two hatchbacks cruising at speed (m/s).
  AICarManager& TwoHatchbacks(float speed) {
    World::BeginBatch();
    auto& manager = GameObject::Create("AICarManager").AddComponent<AICarManager>();
    manager.templateCarAIsCount = {2};
    manager.templateCarAIsIndex = {1};
    World::EndBatch();
    for (auto& idle : manager.useable_CarAIs) idle->speed = speed;
    return manager;
  }
  CarAIController& Start(AICarManager& manager, AIPathPoints& path, int index) {
    CarAIController& car = StartCar(manager, path, index);
    car.RecoveryOriginSpeed();
    return car;
  }
  // Metres between the front of `behind` and the back of `ahead`, both heading along +x.
  static float Gap(const CarAIController& behind, const CarAIController& ahead) {
    return (ahead.transform().position().x - ahead.FrontDistance()) -
           (behind.transform().position().x + behind.FrontDistance());
  }
};

TEST_F(TrafficQueueTest, ACarParksShortOfAStandingCarAndDrivesOnOnceThatCarLeavesTheRoad) {
  AICarManager& manager = TwoHatchbacks(13.f);  // fast: a late stop would run into the car ahead
  StraightRoad(-20.f, 400.f);
  AIPathPoints& road = Path("Road", vec3(0.f), vec3(10, 0, 0), 40);
  CarAIController& ahead = Start(manager, road, 8);
  CarAIController& behind = Start(manager, road, 2);
  ahead.SetNextTransition(Transition::GetLost);  // it stops where it is, waiting for rescue
  float closest = 1e9f;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    RunFrames(1);
    closest = std::min(closest, Gap(behind, ahead));
  }
  EXPECT_EQ(behind.CurrentStateID(), FSMStateID::Parking);
  EXPECT_EQ(behind.NextTransition(), Transition::FrontAICarNoNormal);
  EXPECT_LT(behind.CurrentSpeed(), 0.05f);
  EXPECT_GT(closest, 0.3f) << "it stopped in time instead of driving into the car ahead";
  // The car ahead goes back to the pool (as when it is far from the player): its collider
  // is switched off without a word to the sensors that saw it.
  ahead.EndTravel();
  RunFrames(2);
  EXPECT_EQ(behind.CurrentStateID(), FSMStateID::Running);
  RunSeconds(3.f);
  EXPECT_GT(behind.CurrentSpeed(), 5.f);
}

TEST_F(TrafficQueueTest, TwoCarsNosedIntoEachOthersSensorAtAJunctionDoNotWaitForEver) {
  AICarManager& manager = TwoHatchbacks(10.f);  // right-hand lanes
  NavMeshGeometry roads;
  roads.AddQuad({-40, 0, -5}, {-40, 0, 5}, {80, 0, 5}, {80, 0, -5});
  roads.AddQuad({-2, 0, -40}, {-2, 0, 80}, {8, 0, 80}, {8, 0, -40});
  ASSERT_TRUE(GameObject::Create("Roads").AddComponent<NavMeshSurface>().Build(roads).ok);
  // East along z = 0 from (0, 0, 0); north along x = 2.6 from (2.6, 0, -2.6): each car's
  // nose sticks into the other's sensor.
  AIPathPoints& east = Path("East", vec3(-30.f, 0.f, 1.75f), vec3(10, 0, 0), 12);
  AIPathPoints& north = Path("North", vec3(0.85f, 0.f, -32.6f), vec3(0, 0, 10), 12);
  CarAIController& a = Start(manager, east, 3);
  CarAIController& b = Start(manager, north, 3);
  const vec3 startA = a.transform().position(), startB = b.transform().position();
  ASSERT_NEAR(startB.x, 2.6f, 0.01f);
  RunSeconds(1.f);
  EXPECT_TRUE(a.CurrentStateID() == FSMStateID::Running || b.CurrentStateID() == FSMStateID::Running)
      << "one of them goes first";
  RunSeconds(5.f);
  EXPECT_GT(glm::length(a.transform().position() - startA), 10.f);
  EXPECT_GT(glm::length(b.transform().position() - startB), 10.f);
}

TEST_F(TrafficQueueTest, ATrafficCarStopsForThePlayersStandingCarAndThenDrivesRoundIt) {
  AICarManager& manager = TwoHatchbacks(10.f);
  StraightRoad(-20.f, 400.f);
  GameObject& ground = GameObject::Create("Ground");
  ground.transform().SetPosition(vec3(150.f, -0.5f, 0.f));
  ground.AddComponent<BoxCollider>().SetSize(vec3(400.f, 1.f, 40.f));
  // The player's car, parked in the traffic's lane.
  GameObject& player = GameObject::Create("PlayerCar");
  player.SetLayer(LayerManage::PlayerCar());
  player.transform().SetPositionAndRotation(vec3(80.f, 0.f, -1.75f), Quaternion::LookRotation(vec3(1, 0, 0)));
  player.AddComponent<BoxCollider>().SetSize(vec3(1.8f, 1.4f, 4.4f));
  player.GetComponent<BoxCollider>()->SetCenter(vec3(0.f, 0.7f, 0.f));
  auto& body = player.AddComponent<Rigidbody>();
  body.SetMass(1500.f);
  manager.setPlayerCar(&body);
  AIPathPoints& road = Path("Road", vec3(0.f), vec3(10, 0, 0), 40);
  RunSeconds(0.5f);  // settled on the ground
  const vec3 parked = player.transform().position();
  CarAIController& car = Start(manager, road, 2);
  ASSERT_GT(car.pathPointOffset, 0.f);  // in the player's lane
  RunSeconds(9.f);  // up to cruising speed and to the player's car
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Parking);
  EXPECT_EQ(car.NextTransition(), Transition::FrontPlayerCar);
  const float gap = (parked.x - 2.2f) - (car.transform().position().x + car.FrontDistance());
  EXPECT_GT(gap, 0.3f);
  EXPECT_LT(gap, 3.f);
  // Waited a while behind a car that does not move: round it in the other lane.
  RunSeconds(15.f);
  EXPECT_GT(car.transform().position().x, parked.x + 8.f) << "it got past the player's car";
  EXPECT_NEAR(car.transform().position().z, -1.75f, 0.5f) << "and back in its lane";
  EXPECT_LT(glm::length(player.transform().position() - parked), 0.01f) << "never pushed";
}

}  // namespace
