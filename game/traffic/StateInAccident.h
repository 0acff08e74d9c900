#pragma once
// After a crash: stands still while the player keeps contact and TimeInAccident after it.
#include "traffic/FSMState.h"

class StateInAccident final : public FSMState {
 public:
  StateInAccident() : FSMState(FSMStateID::InAccident) {}
  void Enter(CarAIController& m_carAIController) override;
  void Reason(CarAIController& m_carAIController) override;
  void Act(CarAIController& m_carAIController) override;
};
