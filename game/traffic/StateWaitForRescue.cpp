/*
 * Waits with the agent closed while GetLost is pending; Act writes EveryNormal when time is up,
 * and any other transition written earlier ends the wait sooner.
 */
#include "traffic/StateWaitForRescue.h"

#include "traffic/CarAIController.h"

void StateWaitForRescue::Enter(CarAIController& car) {
  car.ReturnToZeroPastTime();
  car.CloseNavMeshAgent();
}

void StateWaitForRescue::Reason(CarAIController& car) {
  if (car.NextTransition() != Transition::GetLost) car.PerformTransition(Transition::EveryNormal);
}

void StateWaitForRescue::Act(CarAIController& car) {
  car.RunningWaitForRescue();
  if (car.GetPastTime() > car.TimeWaitForRescue) {
    car.FindCurrentPathPoint(true);
    car.SetNextTransition(Transition::EveryNormal);
  }
}
