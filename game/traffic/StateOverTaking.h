#pragma once
// Passing a slower car on the left in three stages, then back into the lane.
#include "traffic/FSMState.h"

class StateOverTaking final : public FSMState {
 public:
  StateOverTaking() : FSMState(FSMStateID::OverTaking) {}
  void Enter(CarAIController& m_carAIController) override;
  void Reason(CarAIController& m_carAIController) override;
  void Act(CarAIController& m_carAIController) override;
};
