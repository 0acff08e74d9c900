#pragma once
// A state of the traffic cars' state machine. The transition table is ONE table shared by
// every state of every machine in the process: a transition leads to the same state
// whatever the current state is. States keep no per-car data; each operation gets the
// car whose step is being run.
#include <map>

enum class Transition {
  EveryNormal = 1,
  ImpactedByPlayer = 2,
  ImpactedByAI = 3,
  GetLost = 4,
  FrontPlayerCar = 5,
  FrontAICarNoNormal = 6,
  FrontTrafficLights = 7,
  FrontAICarNormal = 8,
  FarFromPlayer = 9,
  ArrivePathEndPoint = 10,
};

enum class FSMStateID { Running = 1, InAccident = 2, WaitForRescue = 3, Parking = 4, OverTaking = 5, Destroy = 6 };

const char* ToString(Transition transition);
const char* ToString(FSMStateID id);

class CarAIController;

class FSMState {
 public:
  virtual ~FSMState() = default;

  static void AddTransition(Transition transition, FSMStateID id);
  static void DeleteTransition(Transition trans);
  // The state a transition leads to; a transition missing from the table is a programming
  // error and throws std::out_of_range.
  static FSMStateID GetOutputState(Transition trans);
  // Empties the table (tests; the game fills it once per process).
  static void ResetTable() { map.clear(); }

  FSMStateID ID() const { return stateID; }

  virtual void Enter(CarAIController& m_carAIController) = 0;
  virtual void Reason(CarAIController& m_carAIController) = 0;
  virtual void Act(CarAIController& m_carAIController) = 0;

 protected:
  explicit FSMState(FSMStateID id) : stateID(id) {}
  static inline std::map<Transition, FSMStateID> map;
  FSMStateID stateID;
};
