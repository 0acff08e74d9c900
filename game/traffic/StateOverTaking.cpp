/*
 * Runs the pass with the agent closed and leaves once all three stage flags are set.
 */
#include "traffic/StateOverTaking.h"

#include "traffic/CarAIController.h"

void StateOverTaking::Enter(CarAIController& car) {
  if (car.DetectOverTakingCondition()) {
    car.CloseNavMeshAgent();
    car.SetOverTakingStages(false);
  } else {
    car.SetOverTakingStages(true);  // nothing to pass: the manoeuvre ends at once
  }
}

void StateOverTaking::Reason(CarAIController& car) {
  if (car.stageOne && car.stageTwo && car.stageThree) {
    car.EndOverTaking();
    car.FindCurrentPathPoint(false);
    // Performs EveryNormal whatever is pending; StateRunning hands on a transition that still
    // waits.
    car.PerformTransition(Transition::EveryNormal);
  }
}

void StateOverTaking::Act(CarAIController& car) { car.RunningOverTaking(); }
