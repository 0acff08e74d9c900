#pragma once
// Something is in front (the player, a stopped car, a red light): brakes to a stop.
#include "traffic/FSMState.h"

class StateParking final : public FSMState {
 public:
  StateParking() : FSMState(FSMStateID::Parking) {}
  void Enter(CarAIController& m_carAIController) override;
  void Reason(CarAIController& m_carAIController) override;
  void Act(CarAIController& m_carAIController) override;
};
