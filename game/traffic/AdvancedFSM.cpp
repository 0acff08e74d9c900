/*
 * Keeps a machine's states in a list and switches between them: a transition yields a state ID,
 * the list yields the object with that ID, and the EnterState hook runs last.
 */
#include "traffic/AdvancedFSM.h"

#include <algorithm>

#include "engine/core/Debug.h"

using engine::Debug;

void AdvancedFSM::AddFSMState(FSMState* fsmState) {
  if (!fsmState) {
    Debug::LogError("FSM ERROR: Null reference is not allowed");
    return;
  }
  // The first state added becomes current without EnterState running, so the order of adding picks
  // the starting state.
  if (fsmStates.empty()) {
    fsmStates.push_back(fsmState);
    currentState = fsmState;
    currentStateID = fsmState->ID();
    return;
  }
  bool known = std::any_of(fsmStates.begin(), fsmStates.end(), [&](FSMState* s) { return s->ID() == fsmState->ID(); });
  if (known) Debug::LogError("FSM ERROR: Trying to add a state that was already inside the list");
  fsmStates.push_back(fsmState);
}

void AdvancedFSM::DeleteState(FSMStateID fsmState) {
  auto it = std::find_if(fsmStates.begin(), fsmStates.end(), [&](FSMState* s) { return s->ID() == fsmState; });
  if (it == fsmStates.end()) {
    Debug::LogError("FSM ERROR: The state passed was not on the list. Impossible to delete it");
    return;
  }
  fsmStates.erase(it);
}

void AdvancedFSM::PerformTransition(Transition trans) {
  currentStateID = FSMState::GetOutputState(trans);
  for (FSMState* s : fsmStates) {
    if (s->ID() == currentStateID) {
      currentState = s;
      break;
    }
  }
  // Comes after the search because overrides read both fields: CarAIController counts the entry by
  // currentStateID, then calls Enter on currentState. A transition back into the same state runs
  // it again.
  EnterState();
}
