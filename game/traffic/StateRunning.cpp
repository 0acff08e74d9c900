#include "traffic/StateRunning.h"

#include "traffic/CarAIController.h"

void StateRunning::Enter(CarAIController& car) {
  // A transition written while the car was elsewhere is passed on in the same step.
  if (car.NextTransition() == Transition::EveryNormal) {
    car.OpenNavMeshAgent();
  } else {
    Reason(car);
  }
}

void StateRunning::Reason(CarAIController& car) {
  car.SenseAhead();
  if (car.NextTransition() != Transition::EveryNormal) car.PerformTransition(car.NextTransition());
}

void StateRunning::Act(CarAIController& car) {
  car.DetectArriveTargetPosition();
  if (car.CheckCalculatePath()) car.SetNavMeshAgentPath();
}
