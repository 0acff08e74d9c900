/*
 * Tests the state machine that drives traffic cars: the table from transition to state, the list
 * of states held by a car, and the changes a car goes through. The table is reached through static
 * functions and is shared by all cars, and the state objects come from the manager. A test usually
 * sets a pending transition on a car, advances it by one fixed step or by simulated seconds, and
 * then checks the current state and how often states were entered.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAIController.h"
#include "traffic/FSMState.h"
#include "traffic/StateParking.h"
#include "traffic/StateRunning.h"

using namespace engine;

namespace {

class StateMachineTest : public TrafficFixture {
 protected:
  // A straight path along +x, 10 m between points.
  AIPathPoints& Path(int points = 12) {
    StraightRoad(-20.f, 10.f * points + 20.f);
    auto& path = GameObject::Create("Path").AddComponent<AIPathPoints>();
    for (int i = 0; i < points; ++i) path.AppendPoint(vec3(10.f * i, 0.f, 0.f));
    path.correctDir();
    return path;
  }
  // Runs exactly one fixed step of this one car, so a test can see what happens within a single
  // step.
  void Step(CarAIController& car) { car.FixedUpdate(); }
};

TEST_F(StateMachineTest, TheManagerFillsOneSharedTableOnceAndLaterFillsChangeNothing) {
  AICarManager& first = BareManager();
  const std::pair<Transition, FSMStateID> table[] = {
      {Transition::EveryNormal, FSMStateID::Running},        {Transition::ImpactedByPlayer, FSMStateID::InAccident},
      {Transition::ImpactedByAI, FSMStateID::InAccident},    {Transition::GetLost, FSMStateID::WaitForRescue},
      {Transition::FrontPlayerCar, FSMStateID::Parking},     {Transition::FrontAICarNoNormal, FSMStateID::Parking},
      {Transition::FrontTrafficLights, FSMStateID::Parking}, {Transition::FrontAICarNormal, FSMStateID::OverTaking},
      {Transition::FarFromPlayer, FSMStateID::Destroy},      {Transition::ArrivePathEndPoint, FSMStateID::Destroy}};
  for (auto [t, id] : table) EXPECT_EQ(FSMState::GetOutputState(t), id) << ToString(t);
  // The table belongs to no manager, so it is still filled after this one is gone.
  DestroyImmediate(&first.gameObject());
  Debug::Capture capture;
  BareManager();  // the next driving scene's manager
  // One warning for each of the ten entries the second manager tries to add again.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 10);
  EXPECT_TRUE(capture.Contains("FSMState ERROR: transition is already inside the map", LogLevel::Warning));
  for (auto [t, id] : table) EXPECT_EQ(FSMState::GetOutputState(t), id);
}

TEST_F(StateMachineTest, TableEditsKeepTheFirstEntryAndLogMisses) {
  Debug::Capture capture;
  FSMState::AddTransition(Transition::GetLost, FSMStateID::WaitForRescue);
  FSMState::AddTransition(Transition::GetLost, FSMStateID::Destroy);
  EXPECT_EQ(FSMState::GetOutputState(Transition::GetLost), FSMStateID::WaitForRescue);
  EXPECT_TRUE(capture.Contains("FSMState ERROR: transition is already inside the map", LogLevel::Warning));
  FSMState::DeleteTransition(Transition::GetLost);
  // The first call removed the entry, so this one finds nothing and logs an error.
  FSMState::DeleteTransition(Transition::GetLost);
  EXPECT_TRUE(capture.Contains("FSMState ERROR: Transition passed was not on this State List", LogLevel::Error));
  // Looking up a missing transition throws instead of returning a default, so a transition must be
  // in the table before a car acts on it.
  EXPECT_THROW(FSMState::GetOutputState(Transition::GetLost), std::out_of_range);
}

TEST_F(StateMachineTest, StateListRefusesNullWarnsOnDuplicatesAndDeletesOnlyKnownIds) {
  AICarManager& manager = BareManager();
  auto& car = GameObject::Create("Car").AddComponent<CarAIController>();  // no agent: logs, never drives
  Debug::Capture capture;
  car.AddFSMState(nullptr);
  EXPECT_TRUE(capture.Contains("FSM ERROR: Null reference is not allowed", LogLevel::Error));
  EXPECT_TRUE(car.States().empty());
  car.AddFSMState(manager.parking.get());
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Parking);  // the first state added is current
  car.AddFSMState(manager.running.get());
  // Adding a state twice is logged as an error, but the state is appended all the same: parking,
  // running and running make the three counted below.
  car.AddFSMState(manager.running.get());
  EXPECT_TRUE(capture.Contains("FSM ERROR: Trying to add a state that was already inside the list", LogLevel::Error));
  EXPECT_EQ(car.States().size(), 3u);
  car.DeleteState(FSMStateID::Destroy);
  EXPECT_TRUE(
      capture.Contains("FSM ERROR: The state passed was not on the list. Impossible to delete it", LogLevel::Error));
  EXPECT_EQ(car.States().size(), 3u);
  // Removes one of the two Running entries, not both, so the list goes from 3 to 2.
  car.DeleteState(FSMStateID::Running);
  EXPECT_EQ(car.States().size(), 2u);
}

TEST_F(StateMachineTest, CarsStartRunningWithTheSixSharedStatesInOrder) {
  AICarManager& manager = BareManager();
  ASSERT_EQ(manager.PoolSize(), 2);
  std::vector<FSMStateID> order;
  for (FSMState* s : manager.useable_CarAIs[0]->States()) order.push_back(s->ID());
  EXPECT_EQ(order, (std::vector<FSMStateID>{FSMStateID::Running, FSMStateID::InAccident, FSMStateID::OverTaking,
                                            FSMStateID::WaitForRescue, FSMStateID::Parking, FSMStateID::Destroy}));
  EXPECT_EQ(manager.useable_CarAIs[0]->CurrentStateID(), FSMStateID::Running);
  // Both cars point to the same state object, so data that differs between cars, such as the past
  // time, has to live in the car.
  EXPECT_EQ(manager.useable_CarAIs[0]->States()[0], manager.useable_CarAIs[1]->States()[0]);
}

TEST_F(StateMachineTest, RedLightAheadParksInOneStepAndThatStepAlreadyBrakes) {
  AICarManager& manager = BareManager();
  CarAIController& car = StartCar(manager, Path(), 2);
  // Lets the car settle into normal driving before the light appears.
  RunFrames(3);
  car.SetNextTransition(Transition::FrontTrafficLights);
  Step(car);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Parking);
  EXPECT_GT(car.GetPastTime(), 0.f);  // the parking brake ran in the same step
}

TEST_F(StateMachineTest, LeavingAnAccidentWithFarFromPlayerPendingEndsTheStepDestroyed) {
  AICarManager& manager = BareManager();
  CarAIController& car = StartCar(manager, Path(), 2);
  car.SetNextTransition(Transition::ImpactedByPlayer);
  Step(car);
  ASSERT_EQ(car.CurrentStateID(), FSMStateID::InAccident);
  // The new transition waits while the accident lasts. When the time is up the car goes back to
  // Running, and the same step then follows the pending transition on to Destroy.
  car.SetNextTransition(Transition::FarFromPlayer);
  // Pushes the timer past its limit, so the next step ends the accident without simulating the
  // wait.
  car.pastTime = car.TimeInAccident + 0.1f;
  Step(car);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Destroy);
  // Destroy's act in that step handed the car back.
  EXPECT_TRUE(manager.using_CarAIs.empty());
  EXPECT_FALSE(car.gameObject().activeSelf());
  EXPECT_EQ(car.StateEnterCounts()[static_cast<int>(FSMStateID::Running) - 1], 1);  // passed through
}

TEST_F(StateMachineTest, AccidentLastsWhileThePlayerTouchesAndTimeInAccidentAfter) {
  AICarManager& manager = BareManager();
  CarAIController& car = StartCar(manager, Path(), 2);
  car.SetNextTransition(Transition::ImpactedByPlayer);
  RunSeconds(5.f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::InAccident);
  // The timer stays at zero while the player is still touching the car; it starts to count once
  // the transition is cleared.
  EXPECT_EQ(car.GetPastTime(), 0.f);
  car.SetNextTransition(Transition::EveryNormal);  // the player drove off
  RunSeconds(2.9f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::InAccident);
  // This makes 3.1 s since the contact ended, against 2.9 s at the check before, so the accident
  // time runs out between the two.
  RunSeconds(0.2f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Running);
}

TEST_F(StateMachineTest, LostCarWaitsForRescueThenSnapsBackAndRuns) {
  AICarManager& manager = BareManager();
  // Built by hand instead of with Path(), which would lay a road and so give the car a route.
  auto& path = GameObject::Create("Path").AddComponent<AIPathPoints>();
  for (int i = 0; i < 12; ++i) path.AppendPoint(vec3(10.f * i, 0.f, 0.f));
  path.correctDir();
  CarAIController& car = StartCar(manager, path, 2);  // no navigation mesh: every route fails
  RunSeconds(1.f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::WaitForRescue);
  // 10 s have now passed in all and the car still waits. The 1.5 s further down carry it past the
  // end of the wait, so the rescue falls between 10 and 11.5 s.
  RunSeconds(9.f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::WaitForRescue);
  // Taken while the car is still waiting, so one more entry later means a single rescue followed
  // by a new wait.
  int rescues = car.StateEnterCounts()[static_cast<int>(FSMStateID::WaitForRescue) - 1];
  RunSeconds(1.5f);
  // Rescued once: back to Running, the route fails again, so it waits anew.
  EXPECT_GE(car.StateEnterCounts()[static_cast<int>(FSMStateID::Running) - 1], 1);
  EXPECT_EQ(car.StateEnterCounts()[static_cast<int>(FSMStateID::WaitForRescue) - 1], rescues + 1);
}

TEST_F(StateMachineTest, RefusedOvertakeGoesOnToParkingWithinOneStep) {
  AICarManager& manager = BareManager();
  AIPathPoints& path = Path();
  CarAIController& a = StartCar(manager, path, 2);
  CarAIController& b = StartCar(manager, path, 4);
  a.speed = 9.f;  // slower than the car ahead: no overtaking
  b.speed = 10.f;
  // The car to overtake is set before the transition, because the OverTaking state compares the
  // two speeds as soon as it is entered.
  a.SetOverTakingAICtrl(&b);
  a.SetNextTransition(Transition::FrontAICarNormal);
  Step(a);
  EXPECT_EQ(a.CurrentStateID(), FSMStateID::OverTaking);
  // Entering the state refuses the manoeuvre by replacing the pending transition. The next step
  // looks that one up in the table and parks the car.
  EXPECT_EQ(a.NextTransition(), Transition::FrontAICarNoNormal);
  Step(a);
  EXPECT_EQ(a.CurrentStateID(), FSMStateID::Parking);
}

}  // namespace
