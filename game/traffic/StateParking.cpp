#include "traffic/StateParking.h"

#include "traffic/CarAIController.h"

void StateParking::Enter(CarAIController& car) {
  car.ReturnToZeroPastTime();
  car.RecordCurrentVelocity();
  car.CloseNavMeshAgent();
}

void StateParking::Reason(CarAIController& car) {
  Transition next = car.NextTransition();
  // Whatever moved in front of it (a car crossing the junction, one coming the other way),
  // a car waiting at a closed light stays until the light opens.
  if (next == Transition::EveryNormal && car.WaitingAtClosedLight()) {
    car.SetNextTransition(Transition::FrontTrafficLights);
    return;
  }
  if (next != Transition::FrontPlayerCar && next != Transition::FrontAICarNoNormal &&
      next != Transition::FrontTrafficLights) {
    car.PerformTransition(Transition::EveryNormal);
  }
}

void StateParking::Act(CarAIController& car) {
  car.RunningParking();
  car.DetectPassPlayerCar();
  car.DetectQueueCycle();
  // Two cars facing each other would wait for ever: the one that sees the other coming
  // snaps back onto its path and drives on. A car waiting at a red light waits for the
  // light, whatever crosses in front of it.
  if (car.NextTransition() != Transition::FrontTrafficLights && car.DetectOncomingAICarAhead()) {
    car.FindCurrentPathPoint(true);
    car.SetNextTransition(Transition::EveryNormal);
  }
}
