#pragma once
// Trip over: hands the car back to the pool until a new trip starts.
#include "traffic/FSMState.h"

class StateDestroy final : public FSMState {
 public:
  StateDestroy() : FSMState(FSMStateID::Destroy) {}
  void Enter(CarAIController& m_carAIController) override;
  void Reason(CarAIController& m_carAIController) override;
  void Act(CarAIController& m_carAIController) override;
};
