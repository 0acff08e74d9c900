#include "traffic/StateParking.h"

#include "traffic/CarAIController.h"

void StateParking::Enter(CarAIController& car) {
  car.ReturnToZeroPastTime();
  car.RecordCurrentVelocity();
  car.CloseNavMeshAgent();
}

void StateParking::Reason(CarAIController& car) {
  Transition next = car.NextTransition();
  if (next != Transition::FrontPlayerCar && next != Transition::FrontAICarNoNormal &&
      next != Transition::FrontTrafficLights) {
    car.PerformTransition(Transition::EveryNormal);
  }
}

void StateParking::Act(CarAIController& car) {
  car.RunningParking();
  // Two cars facing each other would wait for ever: the one that sees the other coming
  // snaps back onto its path and drives on.
  if (car.DetectOncomingAICarAhead()) {
    car.FindCurrentPathPoint(true);
    car.SetNextTransition(Transition::EveryNormal);
  }
}
