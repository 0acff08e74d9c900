#pragma once
// No route to the lane target: waits TimeWaitForRescue, then snaps back onto its path.
#include "traffic/FSMState.h"

class StateWaitForRescue final : public FSMState {
 public:
  StateWaitForRescue() : FSMState(FSMStateID::WaitForRescue) {}
  void Enter(CarAIController& m_carAIController) override;
  void Reason(CarAIController& m_carAIController) override;
  void Act(CarAIController& m_carAIController) override;
};
