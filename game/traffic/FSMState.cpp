/*
 * Edits and reads the transition table that all states share, registers its emptying with the game
 * reset, and names both enums for text output.
 */
#include "traffic/FSMState.h"

#include "engine/core/Debug.h"
#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::TrafficStates, &FSMState::ResetTable);
}  // namespace

void FSMState::AddTransition(Transition transition, FSMStateID id) {
  // The first entry wins: adding a transition again keeps the old target, so changing one takes
  // DeleteTransition first.
  if (map.count(transition)) {
    engine::Debug::LogWarning("FSMState ERROR: transition is already inside the map");
    return;
  }
  map.emplace(transition, id);
}

void FSMState::DeleteTransition(Transition trans) {
  if (map.erase(trans) == 0) engine::Debug::LogError("FSMState ERROR: Transition passed was not on this State List");
}

// Uses at() because operator[] would quietly insert a zero FSMStateID, which matches no
// enumerator.
FSMStateID FSMState::GetOutputState(Transition trans) { return map.at(trans); }

const char* ToString(Transition transition) {
  switch (transition) {
    case Transition::EveryNormal: return "EveryNormal";
    case Transition::ImpactedByPlayer: return "ImpactedByPlayer";
    case Transition::ImpactedByAI: return "ImpactedByAI";
    case Transition::GetLost: return "GetLost";
    case Transition::FrontPlayerCar: return "FrontPlayerCar";
    case Transition::FrontAICarNoNormal: return "FrontAICarNoNormal";
    case Transition::FrontTrafficLights: return "FrontTrafficLights";
    case Transition::FrontAICarNormal: return "FrontAICarNormal";
    case Transition::FarFromPlayer: return "FarFromPlayer";
    case Transition::ArrivePathEndPoint: return "ArrivePathEndPoint";
  }
  // Reached only with a value outside the enum, such as a cast integer; without a default label,
  // compilers can warn when a new enumerator lacks its case.
  return "?";
}

const char* ToString(FSMStateID id) {
  switch (id) {
    case FSMStateID::Running: return "Running";
    case FSMStateID::InAccident: return "InAccident";
    case FSMStateID::WaitForRescue: return "WaitForRescue";
    case FSMStateID::Parking: return "Parking";
    case FSMStateID::OverTaking: return "OverTaking";
    case FSMStateID::Destroy: return "Destroy";
  }
  return "?";
}
