// An hour of City traffic around the player's car parked at its garage, in the traffic's
// lane, for several seeds: the streets must keep draining. Trips keep starting, the pool
// keeps its size, the parked car is never pushed, and no traffic car stands for more than a
// minute unless it is waiting at a red light.
#include <gtest/gtest.h>

#include <sstream>

#include "TrafficFixture.h"
#include "car/CarControl.h"
#include "data/GarageData.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "frame/GameControl.h"
#include "session/DriveSession.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "progress/GarageManage.h"
#include "traffic/AICarManager.h"
#include "traffic/CarAIController.h"
#include "tutorial/TutorialManage.h"

using namespace engine;

namespace {

constexpr float kHour = 3600.f;
constexpr float kCheckEvery = 1.f;      // s
constexpr float kLongestStand = 60.f;   // s a car may stand away from a red light
constexpr float kTripWindow = 600.f;    // s in which new trips must start

class TrafficSoakTest : public TrafficFixture, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(TrafficSoakTest, AnHourOfCityTrafficAroundTheParkedPlayersCarNeverGridlocks) {
  Random::InitState(GetParam());
  GameDataSetting::ISGameDataSetting = false;
  GameDataSetting::RunOnce();
  TutorialManage::tutorialOperationState = 1;
  // No renderer, as in a headless drive: nothing here depends on what a camera sees.
  GameData::playerCarID = 1;
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(1));
  ASSERT_TRUE(SceneManager::LoadSceneNow("City"));
  RunSeconds(2.f);
  AICarManager* manager = AICarManager::Instance();
  ASSERT_NE(manager, nullptr);
  CarControl* player = DriveSession::Instance()->currentCarControl.get();
  ASSERT_NE(player, nullptr);
  const vec3 parked = player->transform().position();
  const int pool = manager->PoolSize();
  int windowTrips = manager->TripsStarted(), quietWindows = 0, standings = 0;
  std::ostringstream report;
  for (float t = 0.f; t < kHour; t += kCheckEvery) {
    RunSeconds(kCheckEvery);
    for (const auto& ref : manager->using_CarAIs) {
      const CarAIController* car = ref.get();
      if (!car || car->StandingTime() <= kLongestStand || car->WaitingAtClosedLight()) continue;
      if (++standings <= 5) {
        report << "at " << t << " s car " << car->serial << " stood " << car->StandingTime() << " s in "
               << ToString(car->CurrentStateID()) << " pending " << ToString(car->NextTransition()) << "\n";
      }
    }
    if (static_cast<int>((t + kCheckEvery) / kTripWindow) != static_cast<int>(t / kTripWindow)) {
      quietWindows += manager->TripsStarted() == windowTrips ? 1 : 0;
      windowTrips = manager->TripsStarted();
    }
  }
  EXPECT_EQ(standings, 0) << report.str();
  EXPECT_EQ(quietWindows, 0) << "ten minutes without a new trip";
  EXPECT_GT(manager->TripsStarted(), 150) << "the cars on the road keep coming and going";
  EXPECT_EQ(manager->PoolSize(), pool);
  EXPECT_LT(glm::length(player->transform().position() - parked), 0.05f) << "the parked car was pushed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrafficSoakTest, ::testing::Values(1u, 3u, 5u));

}  // namespace
