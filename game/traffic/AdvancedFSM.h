#pragma once
// A state machine over a list of states: owns the current state and performs transitions
// through the shared transition table. The states are shared objects owned elsewhere
// (the traffic manager); the list holds plain pointers to them for the manager's lifetime.
#include <vector>

#include "traffic/FSM.h"
#include "traffic/FSMState.h"

class AdvancedFSM : public FSM {
 public:
  FSMStateID CurrentStateID() const { return currentStateID; }
  FSMState* CurrentState() const { return currentState; }
  const std::vector<FSMState*>& States() const { return fsmStates; }

  void AddFSMState(FSMState* fsmState);
  void DeleteState(FSMStateID fsmState);
  void PerformTransition(Transition trans);

 protected:
  virtual void EnterState() {}

  std::vector<FSMState*> fsmStates;
  FSMStateID currentStateID = FSMStateID::Running;
  FSMState* currentState = nullptr;
};
