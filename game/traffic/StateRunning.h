#pragma once
// Driving along the lane: follows the lane targets and hands every pending transition on.
#include "traffic/FSMState.h"

class StateRunning final : public FSMState {
 public:
  StateRunning() : FSMState(FSMStateID::Running) {}
  void Enter(CarAIController& m_carAIController) override;
  void Reason(CarAIController& m_carAIController) override;
  void Act(CarAIController& m_carAIController) override;
};
