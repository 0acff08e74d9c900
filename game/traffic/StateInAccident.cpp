/*
 * Holds a crashed car with its agent closed until the time is up and no impact is pending.
 */
#include "traffic/StateInAccident.h"

#include "traffic/CarAIController.h"

void StateInAccident::Enter(CarAIController& car) {
  car.ReturnToZeroPastTime();
  car.CloseNavMeshAgent();
}

void StateInAccident::Reason(CarAIController& car) {
  Transition next = car.NextTransition();
  if (car.GetPastTime() > car.TimeInAccident && next != Transition::ImpactedByPlayer &&
      next != Transition::ImpactedByAI) {
    car.PerformTransition(Transition::EveryNormal);
  }
}

void StateInAccident::Act(CarAIController& car) {
  car.RunningInAccident();
  if (car.NextTransition() != Transition::ImpactedByAI) return;
  // Reason never leaves while this bump is pending, so it is cleared here: at once with no traffic
  // car ahead, otherwise only when DetectMeetForwardAICar agrees.
  if (!car.DetectForwardHaveAICar()) {
    car.SetNextTransition(Transition::EveryNormal);
  } else if (car.DetectMeetForwardAICar()) {
    car.FindCurrentPathPoint(true);
    car.SetNextTransition(Transition::EveryNormal);
  }
}
