#pragma once
// Drives one traffic car. The navigation agent moves the car along routes on the scene's
// navigation mesh, towards one lane target at a time taken from its lane path. Sensors,
// collisions and timers never switch states themselves: they write the pending transition
// (nextTransition) and the current state decides in its reason step what to do with it.
//
// The car body is a kinematic rigid body: the agent (or the controller while parking and
// overtaking) moves it, and the player's car bounces off it.
//
// Units: metres, seconds, degrees; speeds in m/s.
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/RaycastHit.h"
#include "traffic/AdvancedFSM.h"

namespace engine {
class Rigidbody;
class NavMeshAgent;
class Collider;
struct Collision;
}  // namespace engine

class AIPathPoints;
class AICarManager;
class CarAITriggerForwardPark;

class CarAIController : public AdvancedFSM {
 public:
  static inline float middlingSpeed = 12.f;  // m/s; a car at least this fast counts as fast
  static constexpr float kBirthHeight = 1.2f;  // m, height a new car is placed at
  // Parking stops short of what is ahead: at most this hard (m/s²), this far from it (m).
  static constexpr float kStopDeceleration = 8.f;
  static constexpr float kStandOff = 1.f;
  // A car parked behind the player's standing car drives round it after this long (s).
  static constexpr float kPassPlayerAfter = 6.f;
  // The player's car counts as standing below this speed (m/s).
  static constexpr float kPlayerStandingSpeed = 0.5f;
  // How far ahead the other lane must be free of traffic cars to drive round it (m).
  static constexpr float kPassClearDistance = 40.f;

  engine::Ref<engine::Rigidbody> m_rigidbody;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::NavMeshPath navMeshPath;

  float speed = 10.f;          // m/s, cruising speed
  float angularSpeed = 120.f;  // degrees/s
  float acceleration = 8.f;    // m/s²
  engine::Ref<AIPathPoints> aiPathPoints;
  engine::Ref<AIPathPoints> nextAIPathPoints;
  int currentIndexAIPoints = 0;  // way point just passed
  int nextIndexAIPoints = 0;     // way point being driven to
  float MaxSteerAngle = 45.f;    // degrees
  float steerAngle = 0.f;        // degrees, visual only (positive: towards the right)
  float steerAngleSpeed = 2.f;   // 1/s, easing rate of the visual angle and the overtaking turn
  Transition nextTransition = Transition::EveryNormal;
  float TimeWaitForRescue = 10.f;  // s
  float TimeInAccident = 3.f;      // s
  float TimeParking = 2.f;         // s, braking time to a stop
  float TimeDeceleration = 5.f;    // s, how long a reduced speed lasts at most
  float pathPointOffset = 2.5f;    // m; sign = lane (positive: right of the path direction)
  engine::vec3 targetPosition{0.f};
  float pastTime = 0.f;            // s, timer of the current state
  engine::vec3 myVelocity{0.f};    // m/s, recorded when parking began
  bool stageOne = false, stageTwo = false, stageThree = false;
  int detectLayer = 0;             // layer mask of the forward ray
  float maxRayDistance = 10.f;     // m
  engine::vec3 rayOrigin{0.f}, rayDirection{0.f};  // the last forward ray
  engine::RaycastHit hitInfo;
  float minDistanceFarFromPlayer = 300.f;            // m (squared once created)
  float minSafeDrivingDistanceFarFromPlayer = 50.f;  // m (squared once created)
  bool isVisible = false;
  engine::Ref<CarAIController> overTaking_AICtrl;
  engine::Ref<CarAIController> forward_AICtrl;
  engine::Ref<AICarManager> m_AICarManager;
  engine::Ref<engine::Component> m_PlayerCar;  // any component of the car distances are measured to
  int serial = 0;  // the car's number in its pool (0-based); settles who goes first in a deadlock

  Transition NextTransition() const { return nextTransition; }

  // --- called by the pool ---
  void ConstructFSM();
  void SetBrithPoint(AIPathPoints* _aiPathPoints, int _currentIndexAIPoints);
  void StartTravel();

  // --- called by the states ---
  void DetectArriveTargetPosition();
  bool CheckCalculatePath();
  void SetNavMeshAgentPath();
  void CloseNavMeshAgent();
  void OpenNavMeshAgent();
  void ReturnToZeroPastTime() { pastTime = 0.f; }
  float GetPastTime() const { return pastTime; }
  void RecordCurrentVelocity();
  void RunningParking();
  void RunningInAccident();
  void RunningWaitForRescue();
  void RunningOverTaking();
  bool DetectOverTakingCondition();
  bool DetectForwardHaveAICar();
  // Casts the forward ray (hit: it met something) and returns the traffic car it met, which
  // also becomes the car ahead; nullptr for none or anything else.
  CarAIController* CastForwardRay(bool& hit);
  bool DetectMeetForwardAICar() const;
  // True while the forward sensor waits at a light that is still closed.
  bool WaitingAtClosedLight() const;
  // Casts the forward ray and tells whether it sees a traffic car coming the other way. A
  // parked car looks every kOncomingCheckSteps physics steps (the ray costs a scene query).
  bool DetectOncomingAICarAhead();
  static constexpr int kOncomingCheckSteps = 5;
  void FindCurrentPathPoint(bool isSetPosition);
  void EndTravel();
  void SetOverTakingStages(bool done) { stageOne = stageTwo = stageThree = done; }
  // Running: what the forward sensor holds becomes the pending transition when nothing
  // else is pending (a car may drive on after an accident with the player's car still
  // in front of it).
  void SenseAhead();
  // Parking: breaks a queue that waits on itself; after kPassPlayerAfter behind the
  // player's standing car, sets off to drive round it when the other lane is free.
  void DetectQueueCycle();
  void DetectPassPlayerCar();
  // Whether the overtaking manoeuvre under way drives round the player's car.
  bool PassingPlayerCar() const { return passingPlayer_; }
  void EndOverTaking();

  // --- called by the forward sensor ---
  void MyOnTriggerEnter(engine::Collider& other);
  // Sensors of other cars that have this car in their volume.
  void SeenBy(CarAITriggerForwardPark& sensor);
  void NotSeenBy(CarAITriggerForwardPark& sensor);
  // The car leaves the road (back to the pool): every sensor that saw it forgets it and its
  // own sensor forgets what it saw.
  void LeaveRoad();
  CarAITriggerForwardPark* ForwardSensor() const;
  // The traffic car this one waits behind (parked for a stopped car ahead), or null.
  CarAIController* WaitingFor() const;
  // Metres from the car's origin to the front of its body.
  float FrontDistance() const { return frontDistance_; }
  void SetOverTakingAICtrl(CarAIController* aiCtrl) { if (aiCtrl) overTaking_AICtrl = aiCtrl; }
  void SetForwardAICtrl(CarAIController* aiCtrl) { if (aiCtrl) forward_AICtrl = aiCtrl; }

  // --- small operations ---
  void SetNextTransition(Transition transition) { nextTransition = transition; }
  void RecoveryRunning() { nextTransition = Transition::EveryNormal; }
  void SetNextAIPathPoints(AIPathPoints* p);
  void ResetCurrentPathPoint();
  void ReduceSpeed(float _speed);
  void RecoveryOriginSpeed();
  void DistanceToPlayer();
  void CalculationSteerAngle(float dt);
  void OnPauseGame();
  void OnResumeGame();

  // --- statistics for the traffic report ---
  // How often each state was entered (index: FSMStateID - 1), over the car's whole life.
  const std::array<int, 6>& StateEnterCounts() const { return stateEnterCounts_; }
  // Seconds the car has stood (below 0.3 m/s) without a break.
  float StandingTime() const { return standingTime_; }
  float CurrentSpeed() const;

  void Awake() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 protected:
  void FSMUpdate() override;
  void FSMFixedUpdate() override;
  void EnterState() override;

 private:
  void PlaceBody(const engine::vec3& position, const engine::quat& rotation);
  void MoveBodyBy(const engine::vec3& delta);
  void SwitchPath(AIPathPoints* path, int current, int next);
  void TrackMotion(float dt);
  float LaneMagnitude() const { return std::abs(pathPointOffset); }
  bool OtherLaneClear(const engine::vec3& forward) const;
  void RunningPassPlayer(const engine::Transform& player);
  void MoveTowards(engine::vec3 goal, float speedFactor);

  engine::Ref<CarAITriggerForwardPark> forwardSensor_;
  int oncomingCheckCountdown_ = 0;
  std::array<int, 6> stateEnterCounts_{};
  float standingTime_ = 0.f;
  engine::vec3 lastPosition_{0.f};
  engine::vec3 lastVelocity_{0.f};
  std::vector<engine::Ref<CarAITriggerForwardPark>> watchers_;
  float frontDistance_ = 2.f;
  float waitedForPlayer_ = 0.f;  // s parked behind the player's standing car
  bool passingPlayer_ = false;
  engine::vec3 passForward_{0.f, 0.f, 1.f};  // the lane's heading when the pass began
  engine::Ref<engine::Rigidbody> passTarget_;  // the player's car being driven round
  engine::Subscription onPause_, onResume_;
};
