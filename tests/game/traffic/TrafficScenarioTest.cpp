#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TrafficFixture.h"
#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "frame/GameControl.h"
#include "frame/GlobalData.h"
#include "frame/QuailtyManage.h"
#include "scenes/TrafficTestGrid.h"
#include "session/DriveSession.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAIController.h"
#include "traffic/CarAITriggerForwardPark.h"
#include "traffic/TrafficLight.h"
#include "car/CarControl.h"
#include "data/GarageData.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "progress/GarageManage.h"
#include "tutorial/TutorialManage.h"

using namespace engine;

namespace {

float Planar(const vec3& a, const vec3& b) {
  vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.z * d.z);
}

CarAITriggerForwardPark* SensorOf(CarAIController& car) {
  return car.GetComponentInChildren<CarAITriggerForwardPark>();
}

// Everything a minute of traffic on the grid did, frame by frame.
struct Observation {
  std::set<const CarAIController*> drivers;       // cars that drove (moved 20 m or more)
  std::map<const CarAIController*, vec3> startPos;
  std::vector<float> birthDistances;
  int poolSizeChanges = 0;
  int stuckOutsideRed = 0;
  std::string stuckReport;
  int parkedAtRed = 0;    // car-frames parked with a closed light ahead
  int wokenAtGreen = 0;   // cars that left a red light after it opened
  int ranRed = 0;         // cars that drove on while their light was still closed
  std::map<const CarAIController*, float> unexcusedStanding;  // s
};

class TrafficScenarioTest : public TrafficFixture {
 protected:
  // What every minute of traffic must show: enough cars driving, each born 80 to 150 m from
  // the player, a pool of constant size, no car standing outside a red light or its queue,
  // and none running a red light.
  static void ExpectHealthyMinute(const Observation& o, const AICarManager& manager, int pool) {
    EXPECT_GE(o.drivers.size(), 5u);
    for (float d : o.birthDistances) {
      EXPECT_GT(d, 80.f);
      EXPECT_LT(d, 150.f);
    }
    EXPECT_EQ(o.poolSizeChanges, 0);
    EXPECT_EQ(manager.PoolSize(), pool);
    EXPECT_EQ(o.stuckOutsideRed, 0) << o.stuckReport;
    EXPECT_EQ(o.ranRed, 0);
  }
  Observation Observe(AICarManager& manager, float seconds) {
    Observation o;
    const int pool = manager.PoolSize();
    const vec3 player = manager.PlayerCar()->transform().position();
    // Cars already on the road were born before the observation began.
    std::set<const CarAIController*> onRoad;
    for (const auto& ref : manager.using_CarAIs) {
      onRoad.insert(ref.get());
      o.startPos[ref.get()] = ref->transform().position();
    }
    std::map<const CarAIController*, Ref<TrafficLight>> waitingAt;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      App::RunFrame(kFrame);
      if (manager.PoolSize() != pool) ++o.poolSizeChanges;
      std::set<const CarAIController*> now;
      for (const auto& ref : manager.using_CarAIs) {
        CarAIController* car = ref.get();
        now.insert(car);
        if (!onRoad.count(car)) {  // born this frame: it still stands on its birth point
          const AIPathPoints* path = car->aiPathPoints.get();
          o.birthDistances.push_back(Planar(path->list_PointPositions[car->currentIndexAIPoints], player));
          o.startPos[car] = car->transform().position();
        }
        if (Planar(car->transform().position(), o.startPos[car]) > 20.f) o.drivers.insert(car);
        Watch(*car, waitingAt, o);
      }
      onRoad = now;
    }
    return o;
  }

  bool excusePlayer_ = false;  // the player's car standing in a lane holds cars up

  void Watch(CarAIController& car, std::map<const CarAIController*, Ref<TrafficLight>>& waitingAt, Observation& o) {
    CarAITriggerForwardPark* sensor = SensorOf(car);
    TrafficLight* light = sensor ? sensor->trafficLight.get() : nullptr;
    bool parked = car.CurrentStateID() == FSMStateID::Parking;
    if (parked && light && light->roadCurrentState == RoadCurrentState::OFF) {
      ++o.parkedAtRed;
      waitingAt[&car] = light;
    }
    auto it = waitingAt.find(&car);
    if (it != waitingAt.end() && car.CurrentStateID() == FSMStateID::Running) {
      TrafficLight* waited = it->second.get();
      if (waited && waited->roadCurrentState == RoadCurrentState::OFF) {
        ++o.ranRed;
      } else {
        ++o.wokenAtGreen;
      }
      waitingAt.erase(it);
    }
    // Standing still counts unless the car waits at a red light or in the queue behind one.
    bool excused = parked && (car.NextTransition() == Transition::FrontTrafficLights ||
                              car.NextTransition() == Transition::FrontAICarNoNormal ||
                              (excusePlayer_ && car.NextTransition() == Transition::FrontPlayerCar));
    float& unexcused = o.unexcusedStanding[&car];
    unexcused = car.StandingTime() == 0.f ? 0.f : (excused ? unexcused : unexcused + kFrame);
    if (unexcused > 30.f) {
      ++o.stuckOutsideRed;
      if (o.stuckReport.size() < 2000) {
        o.stuckReport += car.gameObject().name() + " in " + ToString(car.CurrentStateID()) + " pending " +
                         ToString(car.NextTransition()) + " path " + car.aiPathPoints->pathName + "\n";
      }
    }
  }
};

// The same minute on the test grid and on the City's streets.
class TrafficSceneMinuteTest : public TrafficScenarioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrafficSceneMinuteTest, AMinuteFillsTheRoadsAndCarsObeyTheLights) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(GetParam()));
  AICarManager& manager = *AICarManager::Instance();
  const int pool = manager.PoolSize();
  EXPECT_EQ(pool, 17);
  Observation o = Observe(manager, 60.f);
  ASSERT_FALSE(o.birthDistances.empty());
  ExpectHealthyMinute(o, manager, pool);
  EXPECT_GT(o.parkedAtRed, 0) << "some car met a red light";
}

INSTANTIATE_TEST_SUITE_P(Scenes, TrafficSceneMinuteTest, ::testing::Values("TrafficTestGrid", "TrafficTestCity"));

TEST_F(TrafficScenarioTest, ThreeMinutesKeepTheTrafficMovingAndEveryRedWaitEndsAtGreen) {
  AICarManager& manager = LoadGrid();
  Observation o = Observe(manager, 180.f);
  EXPECT_EQ(o.stuckOutsideRed, 0) << o.stuckReport;
  EXPECT_GT(o.wokenAtGreen, 0);
  EXPECT_EQ(o.ranRed, 0);
  EXPECT_LE(static_cast<int>(manager.using_CarAIs.size()), manager.AllowScenesAICarCount);
}

TEST_F(TrafficScenarioTest, FreeDrivingAndTheTutorialKeepTheRoadsEmpty) {
  GlobalData::SetCurrentSceneAIType(SceneAIType::FreeMode);
  AICarManager& manager = LoadGrid();
  RunSeconds(30.f);
  EXPECT_TRUE(manager.using_CarAIs.empty());
  EXPECT_EQ(manager.TripsStarted(), 0);
  GlobalData::SetCurrentSceneAIType(SceneAIType::TrafficMode);
  TutorialManage::tutorialOperationState = 0;  // the driving tutorial is not finished
  RunSeconds(30.f);
  EXPECT_EQ(manager.TripsStarted(), 0);
  TutorialManage::tutorialOperationState = 1;
  RunSeconds(1.f);  // the timer ran on meanwhile: the first car comes at once
  EXPECT_EQ(manager.TripsStarted(), 1);
}

TEST_F(TrafficScenarioTest, MemoryLevelCapsTheCarsOnTheRoad) {
  const std::pair<int, int> table[] = {{0, 15}, {1, 3}, {2, 4}, {3, 9}, {4, 15}};
  for (auto [quality, cap] : table) EXPECT_EQ(AICarManager::ScaleByMemory(15, quality), cap) << quality;
  QuailtyManage::Reset();
  DeviceInfo::OverrideSystemMemory(1500);  // Medium
  AICarManager& manager = LoadGrid();
  EXPECT_EQ(manager.AllowScenesAICarCount, 9);
  manager.refreshIntervalTime = 0.f;
  RunSeconds(20.f);
  EXPECT_EQ(static_cast<int>(manager.using_CarAIs.size()), 9);
}

TEST_F(TrafficScenarioTest, RecycleAllEmptiesTheRoadAndTheNextCarWaitsForTheInterval) {
  AICarManager& manager = LoadGrid();
  RunSeconds(31.f);  // an attempt every 5 s: six cars
  ASSERT_GE(manager.using_CarAIs.size(), 5u);
  float sinceAttempt = manager.pastTime;
  manager.recycleAll();
  EXPECT_TRUE(manager.using_CarAIs.empty());
  EXPECT_EQ(manager.PoolSize(), 17);
  for (const auto& ref : manager.useable_CarAIs) {
    EXPECT_FALSE(ref->gameObject().activeSelf());
    EXPECT_FALSE(ref->enabled());
  }
  int trips = manager.TripsStarted();
  RunSeconds(5.f - sinceAttempt - 0.1f);
  EXPECT_EQ(manager.TripsStarted(), trips);
  RunSeconds(0.3f);
  EXPECT_EQ(manager.TripsStarted(), trips + 1);
  // A recycled car is reused from the idle list, never one already on the road.
  manager.recycle(manager.useable_CarAIs.front().get());  // not on the road: ignored
  EXPECT_EQ(manager.PoolSize(), 17);
}

TEST_F(TrafficScenarioTest, PauseStopsCarsAndSpawningAndResumeGoesOn) {
  AICarManager& manager = LoadGrid();
  RunSeconds(12.f);
  ASSERT_FALSE(manager.using_CarAIs.empty());
  CarAIController& car = *manager.using_CarAIs.front().get();
  GameControl::OnPauseGame.Raise();
  vec3 at = car.transform().position();
  int trips = manager.TripsStarted();
  RunSeconds(10.f);
  EXPECT_EQ(car.transform().position(), at);
  EXPECT_EQ(manager.TripsStarted(), trips);
  GameControl::OnResumeGame.Raise();
  RunSeconds(6.f);
  EXPECT_GT(manager.TripsStarted(), trips);
}

TEST_F(TrafficScenarioTest, SameSeedSameTraffic) {
  auto run = [this] {
    engine::Random::InitState(99);
    AICarManager& manager = LoadGrid();
    RunSeconds(40.f);
    std::vector<float> xs;
    for (const auto& ref : manager.using_CarAIs) xs.push_back(ref->transform().position().x);
    return xs;
  };
  auto first = run();
  auto second = run();
  EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// The real City with the player's car at its garage: the driving-scene controller hands the
// car to the traffic, which then fills the streets around it.
TEST_F(TrafficScenarioTest, TheCityFillsWithTrafficAroundThePlayersCar) {
  GameDataSetting::RunOnce();
  TutorialManage::tutorialOperationState = 1;
  App::AddSystem(RenderSystem::CreateNull());
  GameData::playerCarID = 1;
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(1));
  ASSERT_TRUE(SceneManager::LoadSceneNow("City"));
  RunFrames(2);
  AICarManager* manager = AICarManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(DriveSession::Instance(), nullptr);
  CarControl* player = DriveSession::Instance()->currentCarControl.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(manager->PlayerCar(), player);
  excusePlayer_ = true;
  const int pool = manager->PoolSize();
  Observation o = Observe(*manager, 60.f);
  ExpectHealthyMinute(o, *manager, pool);
}

// From its first second a drive has its traffic: the cars allowed stand spread along the
// roads, none where the player could see it appear.
TEST_F(TrafficScenarioTest, ADriveStartsWithTheRoadsFullOfTrafficOutOfThePlayersSight) {
  GameDataSetting::ISGameDataSetting = false;
  GameDataSetting::RunOnce();
  TutorialManage::tutorialOperationState = 1;
  App::AddSystem(RenderSystem::CreateNull());
  GameData::playerCarID = 1;
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(2));
  ASSERT_TRUE(SceneManager::LoadSceneNow("City"));
  RunFrames(2);
  AICarManager* manager = AICarManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(static_cast<int>(manager->using_CarAIs.size()), manager->AllowScenesAICarCount);
  const Component* player = manager->PlayerCar();
  ASSERT_NE(player, nullptr);
  std::map<const CarAIController*, vec3> placed;
  for (const auto& ref : manager->using_CarAIs) {
    const vec3 at = ref->transform().position();
    EXPECT_GT(Planar(at, player->transform().position()), AICarManager::kFillMinDistance);
    EXPECT_FALSE(manager->InPlayersSight(at)) << "a car appeared in sight at " << at.x << ", " << at.z;
    for (const auto& [car, other] : placed) EXPECT_GT(Planar(at, other), AICarManager::kBirthClearance - 4.f);
    placed[ref.get()] = at;
  }
  // And they drive: within the first ten seconds most of them have moved on.
  RunSeconds(10.f);
  int moved = 0;
  for (const auto& ref : manager->using_CarAIs) {
    auto it = placed.find(ref.get());
    if (it != placed.end()) moved += Planar(ref->transform().position(), it->second) > 20.f ? 1 : 0;
  }
  EXPECT_GE(moved, 8);
}

}  // namespace
