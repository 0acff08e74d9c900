/*
 * Act ends the trip on every step it runs, and Reason leaves only when EveryNormal is pending.
 */
#include "traffic/StateDestroy.h"

#include "traffic/CarAIController.h"

void StateDestroy::Enter(CarAIController&) {}

void StateDestroy::Reason(CarAIController& car) {
  if (car.NextTransition() == Transition::EveryNormal) car.PerformTransition(Transition::EveryNormal);
}

void StateDestroy::Act(CarAIController& car) { car.EndTravel(); }
