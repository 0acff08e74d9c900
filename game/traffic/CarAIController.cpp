#include "traffic/CarAIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GameControl.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "traffic/AICarManager.h"
#include "traffic/AICrossing.h"
#include "traffic/AICrossingDetectAIEnter.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAITriggerForwardPark.h"
#include "traffic/TrafficLight.h"

using namespace engine;

namespace {
constexpr float kStandingSpeed = 0.3f;  // m/s, below this a car counts as standing
vec3 Flat(const vec3& v) { return vec3(v.x, 0.f, v.z); }
bool NormalLevel() { return GlobalData::GetGameLevelType() == GameLevelType::Normal; }
}  // namespace

// ---------------------------------------------------------------- creation and trips

void CarAIController::Awake() {
  m_rigidbody = GetComponent<Rigidbody>();
  navMeshAgent = GetComponent<NavMeshAgent>();
  navMeshPath = NavMeshPath{};
  forwardSensor_ = GetComponentInChildren<CarAITriggerForwardPark>(true);
  if (const auto* box = GetComponent<BoxCollider>()) frontDistance_ = box->center().z + box->size().z * 0.5f;
  if (NavMeshAgent* agent = navMeshAgent.get()) {
    agent->speed = speed;
    agent->angularSpeed = angularSpeed;
    agent->acceleration = acceleration;
    agent->stoppingDistance = 0.f;
    agent->autoBraking = false;  // the target moves on before the car gets there
  } else {
    Debug::LogError("CarAIController: " + gameObject().name() + " has no NavMeshAgent; it cannot drive");
  }
  minDistanceFarFromPlayer *= minDistanceFarFromPlayer;
  minSafeDrivingDistanceFarFromPlayer *= minSafeDrivingDistanceFarFromPlayer;
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &CarAIController::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &CarAIController::OnResumeGame);
}

void CarAIController::OnDestroy() {
  LeaveRoad();
  onPause_.Reset();
  onResume_.Reset();
}

void CarAIController::ConstructFSM() {
  AICarManager* pool = m_AICarManager.get();
  if (!pool) {
    Debug::LogError("CarAIController: " + gameObject().name() + " has no traffic manager; no states to add");
    return;
  }
  for (FSMState* state : pool->SharedStatesInOrder()) AddFSMState(state);
}

void CarAIController::SetBrithPoint(AIPathPoints* _aiPathPoints, int _currentIndexAIPoints) {
  if (!_aiPathPoints || _aiPathPoints->pathPointCount < 2) {
    Debug::LogError("CarAIController: " + gameObject().name() + " got no usable birth path; it stays where it is");
    return;
  }
  int last = _aiPathPoints->pathPointCount - 1;
  int i = Mathf::Clamp(_currentIndexAIPoints, 0, last - 1);
  aiPathPoints = _aiPathPoints;
  nextAIPathPoints.reset();
  currentIndexAIPoints = i;
  bool keepLeft = _aiPathPoints->carLaneType == CarLaneType::SingleLane || speed >= middlingSpeed;
  pathPointOffset = keepLeft ? -LaneMagnitude() : LaneMagnitude();
  vec3 position = _aiPathPoints->LanePosition(i, pathPointOffset);
  position.y = kBirthHeight;
  vec3 dir = Vector3::Normalize(_aiPathPoints->list_PointPositions[i + 1] - _aiPathPoints->list_PointPositions[i]);
  PlaceBody(position, glm::length(dir) > 0.f ? Quaternion::LookRotation(dir) : transform().rotation());
  nextIndexAIPoints = i + 1;
  targetPosition = _aiPathPoints->LanePosition(nextIndexAIPoints, pathPointOffset);
}

void CarAIController::StartTravel() {
  isVisible = true;
  if (Rigidbody* rb = m_rigidbody.get()) rb->WakeUp();
  if (NavMeshAgent* agent = navMeshAgent.get()) {
    agent->SetEnabled(true);
    // The agent stands on the road surface under its birth point, like any agent that is
    // put onto a navigation mesh.
    vec3 at = transform().position();
    NavMeshHit ground;
    if (NavMesh::SamplePosition(at, ground, 3.f, NavMesh::AllAreas)) at.y = ground.position.y + agent->baseOffset;
    agent->Warp(at);
  }
  SetEnabled(true);
  lastPosition_ = transform().position();
  standingTime_ = 0.f;
  SetNextTransition(Transition::EveryNormal);
}

void CarAIController::EndTravel() {
  LeaveRoad();
  if (AICarManager* pool = m_AICarManager.get()) pool->recycle(this);
  SetEnabled(false);
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);
  if (Rigidbody* rb = m_rigidbody.get()) rb->Sleep();
}

// ---------------------------------------------------------------- per-step driving

void CarAIController::FSMUpdate() {
  CalculationSteerAngle(Time::deltaTime());
  DistanceToPlayer();
}

void CarAIController::FSMFixedUpdate() {
  if (!currentState) return;
  currentState->Reason(*this);
  currentState->Act(*this);  // the state current after Reason
  TrackMotion(Time::fixedDeltaTime());
}

void CarAIController::EnterState() {
  int slot = static_cast<int>(currentStateID) - 1;
  if (slot >= 0 && slot < 6) ++stateEnterCounts_[slot];
  if (currentState) currentState->Enter(*this);
}

void CarAIController::TrackMotion(float dt) {
  vec3 position = transform().position();
  lastVelocity_ = dt > 0.f ? (position - lastPosition_) / dt : vec3(0.f);
  lastPosition_ = position;
  if (glm::length(Flat(lastVelocity_)) < kStandingSpeed) {
    standingTime_ += dt;
  } else {
    standingTime_ = 0.f;
  }
}

float CarAIController::CurrentSpeed() const { return glm::length(Flat(lastVelocity_)); }

void CarAIController::DetectArriveTargetPosition() {
  NavMeshAgent* agent = navMeshAgent.get();
  // Without a route yet the remaining distance means nothing.
  if (!agent || !agent->enabled() || !agent->hasPath()) return;
  if (agent->remainingDistance() < LaneMagnitude()) ResetCurrentPathPoint();
}

bool CarAIController::CheckCalculatePath() {
  vec3 from = transform().position();
  from.y = 1.f;
  if (!NavMesh::CalculatePath(from, targetPosition, NavMesh::AllAreas, navMeshPath)) {
    SetNextTransition(Transition::GetLost);
    return false;
  }
  return true;
}

void CarAIController::SetNavMeshAgentPath() {
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->SetPath(navMeshPath);
}

void CarAIController::CloseNavMeshAgent() {
  NavMeshAgent* agent = navMeshAgent.get();
  if (!agent || !agent->enabled()) return;
  agent->SetStopped(true);
  agent->updatePosition = false;
  agent->updateRotation = false;
}

void CarAIController::OpenNavMeshAgent() {
  NavMeshAgent* agent = navMeshAgent.get();
  if (!agent || !agent->enabled()) return;
  agent->updatePosition = true;
  agent->updateRotation = true;
  agent->SetStopped(false);
}

// ---------------------------------------------------------------- lane following

void CarAIController::SwitchPath(AIPathPoints* path, int current, int next) {
  aiPathPoints = path;
  nextAIPathPoints.reset();
  currentIndexAIPoints = current;
  nextIndexAIPoints = next;
}

void CarAIController::ResetCurrentPathPoint() {
  AIPathPoints* path = aiPathPoints.get();
  if (!path) return;
  currentIndexAIPoints = nextIndexAIPoints;
  nextIndexAIPoints += 1;
  AIPathPoints* next = nextAIPathPoints.get();
  if (pathPointOffset > 0.f && nextIndexAIPoints >= path->pathPointCount - 1 && next) {
    // The right-hand lane turns early: skip the old last point and the new first point.
    SwitchPath(next, 0, 1);
  } else if (nextIndexAIPoints > path->pathPointCount - 1) {
    if (next) {
      SwitchPath(next, 0, 0);
    } else {
      nextIndexAIPoints = 0;
      SetNextTransition(Transition::ArrivePathEndPoint);
    }
  }
  targetPosition = aiPathPoints->LanePosition(nextIndexAIPoints, pathPointOffset);
}

void CarAIController::MyOnTriggerEnter(Collider& other) {
  if (!NormalLevel() || !other.CompareTag(TagManage::CrossingDetect)) return;
  auto* enter = other.GetComponent<AICrossingDetectAIEnter>();
  AICrossing* crossing = enter ? enter->m_AICrossing.get() : nullptr;
  if (!crossing) return;
  float oldOffset = pathPointOffset;
  bool isOutSide = false;
  AIPathPoints* drawn = crossing->GetAIPathPoints(isOutSide, enter->crossingDetectID);
  if (!drawn) return;  // nowhere to go: the car leaves at the end of its path
  SetNextAIPathPoints(drawn);
  pathPointOffset = isOutSide ? LaneMagnitude() : -LaneMagnitude();
  if (pathPointOffset != oldOffset && aiPathPoints) {
    FindCurrentPathPoint(false);
    targetPosition = aiPathPoints->LanePosition(nextIndexAIPoints, pathPointOffset);
  }
}

void CarAIController::FindCurrentPathPoint(bool isSetPosition) {
  AIPathPoints* path = aiPathPoints.get();
  if (!path || path->pathPointCount == 0) return;
  auto distances = [this](float& c, float& d) {
    AIPathPoints* p = aiPathPoints.get();
    const auto& pts = p->list_PointPositions;
    int cur = Mathf::Clamp(currentIndexAIPoints, 0, p->pathPointCount - 1);
    int nxt = Mathf::Clamp(nextIndexAIPoints, 0, p->pathPointCount - 1);
    c = Vector3::Distance(transform().position(), pts[cur]);
    d = Vector3::Distance(pts[cur], pts[nxt]);
  };
  float c = 0.f, d = 0.f;
  distances(c, d);
  int advances = 0;
  while (c > d + 3.f && advances <= path->pathPointCount) {
    ResetCurrentPathPoint();
    ++advances;
    if (isSetPosition) {
      const vec3& p = aiPathPoints->list_PointPositions[nextIndexAIPoints];
      vec3 at = transform().position();
      PlaceBody(vec3(p.x, at.y, p.z), transform().rotation());
    }
    distances(c, d);
  }
}

// ---------------------------------------------------------------- sensors and contacts

void CarAIController::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject) return;
  int layer = collision.gameObject->layer();
  if (layer == LayerManage::PlayerCar()) {
    SetNextTransition(Transition::ImpactedByPlayer);
  } else if (layer == LayerManage::AICar() && DetectForwardHaveAICar()) {
    SetNextTransition(Transition::ImpactedByAI);
  }
}

void CarAIController::OnCollisionExit(const Collision& collision) {
  if (collision.gameObject && collision.gameObject->layer() == LayerManage::PlayerCar()) {
    SetNextTransition(Transition::EveryNormal);
  }
}

bool CarAIController::DetectForwardHaveAICar() {
  bool hit = false;
  CastForwardRay(hit);
  return hit;
}

CarAIController* CarAIController::CastForwardRay(bool& hit) {
  vec3 forward = Vector3::Normalize(transform().forward());
  rayOrigin = transform().position() + forward * 4.f;
  rayDirection = forward;
  hit = Physics::Raycast(rayOrigin, rayDirection, hitInfo, maxRayDistance, detectLayer, QueryTriggerInteraction::Ignore);
  if (!hit || !hitInfo.collider) return nullptr;
  CarAIController* car = hitInfo.collider->GetComponentInParent<CarAIController>();
  SetForwardAICtrl(car);
  return car;
}

bool CarAIController::DetectMeetForwardAICar() const {
  const CarAIController* other = forward_AICtrl.get();
  if (!other) return false;
  return Vector3::Angle(other->transform().forward(), transform().forward()) > 90.f;
}

bool CarAIController::WaitingAtClosedLight() const {
  const CarAITriggerForwardPark* sensor = forwardSensor_.get();
  const TrafficLight* light = sensor ? sensor->trafficLight.get() : nullptr;
  return light && light->roadCurrentState == RoadCurrentState::OFF;
}

bool CarAIController::DetectOncomingAICarAhead() {
  if (--oncomingCheckCountdown_ > 0) return false;
  oncomingCheckCountdown_ = kOncomingCheckSteps;
  bool hit = false;
  const CarAIController* seen = CastForwardRay(hit);
  return seen && seen != this && DetectMeetForwardAICar();
}

void CarAIController::SeenBy(CarAITriggerForwardPark& sensor) {
  for (const auto& w : watchers_) {
    if (w.get() == &sensor) return;
  }
  watchers_.emplace_back(&sensor);
}

void CarAIController::NotSeenBy(CarAITriggerForwardPark& sensor) {
  std::erase_if(watchers_, [&](const Ref<CarAITriggerForwardPark>& w) { return !w || w.get() == &sensor; });
}

void CarAIController::LeaveRoad() {
  // Taken first: Forget may make a watcher look again, which must not find this car.
  auto watchers = std::move(watchers_);
  watchers_.clear();
  for (const auto& w : watchers) {
    if (CarAITriggerForwardPark* sensor = w.get()) sensor->Forget(*this);
  }
  if (CarAITriggerForwardPark* sensor = forwardSensor_.get()) sensor->Clear();
}

CarAITriggerForwardPark* CarAIController::ForwardSensor() const { return forwardSensor_.get(); }

CarAIController* CarAIController::WaitingFor() const {
  if (currentStateID != FSMStateID::Parking || nextTransition != Transition::FrontAICarNoNormal) return nullptr;
  const CarAITriggerForwardPark* sensor = forwardSensor_.get();
  return sensor ? sensor->Blocker() : nullptr;
}

void CarAIController::SenseAhead() {
  if (nextTransition != Transition::EveryNormal) return;
  if (CarAITriggerForwardPark* sensor = forwardSensor_.get()) sensor->Reassess();
}

// ---------------------------------------------------------------- state work

void CarAIController::RecordCurrentVelocity() {
  if (NavMeshAgent* agent = navMeshAgent.get()) myVelocity = agent->velocity();
}

void CarAIController::RunningParking() {
  float dt = Time::deltaTime();
  pastTime += dt / std::max(TimeParking, 1e-3f);
  vec3 v = myVelocity * (1.f - Mathf::Clamp01(pastTime));
  // The linear stop takes TimeParking whatever is ahead; the car never runs into it: it is
  // no faster than it can still stop from before the thing it parks for.
  if (const CarAITriggerForwardPark* sensor = forwardSensor_.get(); sensor && glm::length(v) > 0.f) {
    const float free = std::max(0.f, sensor->FreeDistance() - kStandOff);
    const float most = std::sqrt(2.f * kStopDeceleration * free);
    const float now = glm::length(v);
    if (now > most) v *= most / now;
  }
  if (Rigidbody* rb = m_rigidbody.get(); rb && !rb->isKinematic()) {
    rb->SetVelocity(v);
  } else {
    MoveBodyBy(v * dt);  // a kinematic body keeps no velocity of its own
  }
}

void CarAIController::RunningInAccident() {
  if (nextTransition == Transition::ImpactedByPlayer) {
    pastTime = 0.f;
  } else {
    pastTime += Time::deltaTime();
  }
}

void CarAIController::RunningWaitForRescue() { pastTime += Time::deltaTime(); }

bool CarAIController::DetectOverTakingCondition() {
  if (passingPlayer_) return true;  // DetectPassPlayerCar checked the way round
  CarAIController* other = overTaking_AICtrl.get();
  if (!other) return false;
  if (other->aiPathPoints.get() != aiPathPoints.get()) {
    // Not on this lane path (crossing or turning in front): no overtake, wait behind it
    // until it has left the sensor rather than re-entering the overtake every step.
    if (nextTransition == Transition::FrontAICarNormal) SetNextTransition(Transition::FrontAICarNoNormal);
    return false;
  }
  if (NormalLevel()) {
    if (speed > other->speed && other->pathPointOffset > 0.f) return true;
    SetNextTransition(Transition::FrontAICarNoNormal);
    ReduceSpeed(0.8f * other->speed);
    return false;
  }
  SetNextTransition(Transition::FrontAICarNoNormal);
  NavMeshAgent* otherAgent = other->navMeshAgent.get();
  ReduceSpeed(0.8f * (otherAgent ? otherAgent->speed : other->speed));
  if (speed > other->speed && pathPointOffset > 0.f) pathPointOffset = -pathPointOffset;
  return false;
}

void CarAIController::RunningOverTaking() {
  if (stageOne && stageTwo && stageThree) return;
  const CarAITriggerForwardPark* sensor = forwardSensor_.get();
  if (passingPlayer_) {
    const Rigidbody* player = passTarget_.get();
    if (player && glm::length(Flat(player->velocity())) < kPlayerStandingSpeed) {
      RunningPassPlayer(player->transform());
      return;
    }
    SetOverTakingStages(true);  // the player's car drove off: back into the lane behind it
    return;
  }
  if (sensor && sensor->SeesPlayerCar()) {
    // The player's car came in front: stop for it instead of driving through.
    SetOverTakingStages(true);
    return;
  }
  CarAIController* other = overTaking_AICtrl.get();
  if (!other || other->aiPathPoints.get() != aiPathPoints.get() ||
      other->nextTransition != Transition::EveryNormal) {
    SetOverTakingStages(true);
    // The car ahead stopped while it is still in the sensor: queue behind it instead of
    // starting the same overtake again in every step.
    if (nextTransition == Transition::FrontAICarNormal) SetNextTransition(Transition::FrontAICarNoNormal);
    return;
  }
  const Transform& o = other->transform();
  vec3 P = o.position(), R = Vector3::Normalize(Flat(o.right())), F = Vector3::Normalize(Flat(o.forward()));
  vec3 goal = !stageOne ? P - 5.f * R - 3.f * F : !stageTwo ? P - 5.f * R + 6.f * F : P + 15.f * F;
  MoveTowards(goal, 1.2f);
}

// Round the player's standing car in the other lane, as round a car being overtaken, in
// the frame of this car's lane (the player's car may stand at any angle).
void CarAIController::RunningPassPlayer(const Transform& player) {
  const vec3 F = passForward_, R = Vector3::Cross(Vector3::up, F);
  const float side = 2.f * LaneMagnitude();
  const vec3 P = player.position();
  const vec3 goal = !stageOne ? P - side * R - 4.f * F : !stageTwo ? P - side * R + 6.f * F : P + 15.f * F;
  MoveTowards(goal, 0.8f);
}

// One step of the overtaking manoeuvre towards the goal (its height taken as the car's own),
// at speedFactor times the cruising speed; within 1 m the next stage begins.
void CarAIController::MoveTowards(vec3 goal, float speedFactor) {
  vec3 at = transform().position();
  goal.y = at.y;
  if (Vector3::Distance(at, goal) <= 1.f) {
    if (!stageOne) stageOne = true;
    else if (!stageTwo) stageTwo = true;
    else stageThree = true;
    return;
  }
  float dt = Time::deltaTime();
  vec3 dir = Vector3::Normalize(goal - at);
  vec3 forward = Vector3::Normalize(Vector3::Lerp(transform().forward(), dir, Mathf::Clamp01(dt * steerAngleSpeed)));
  PlaceBody(at + dir * dt * speed * speedFactor,
            glm::length(forward) > 0.f ? Quaternion::LookRotation(forward) : transform().rotation());
}

void CarAIController::EndOverTaking() {
  passingPlayer_ = false;
  passTarget_.reset();
}

bool CarAIController::OtherLaneClear(const vec3& forward) const {
  const vec3 left = -Vector3::Cross(Vector3::up, forward) * (2.f * LaneMagnitude());
  const vec3 from = transform().position() + left + vec3(0.f, 0.8f, 0.f) - forward * 5.f;
  return !Physics::Raycast(from, forward, kPassClearDistance, 1 << LayerManage::AICar(), QueryTriggerInteraction::Ignore);
}

void CarAIController::DetectPassPlayerCar() {
  const CarAITriggerForwardPark* sensor = forwardSensor_.get();
  Rigidbody* player = sensor ? sensor->PlayerCarBody() : nullptr;
  if (nextTransition != Transition::FrontPlayerCar || !player ||
      glm::length(Flat(player->velocity())) >= kPlayerStandingSpeed) {
    waitedForPlayer_ = 0.f;
    return;
  }
  waitedForPlayer_ += Time::deltaTime();
  if (waitedForPlayer_ < kPassPlayerAfter) return;
  const vec3 forward = Vector3::Normalize(Flat(transform().forward()));
  if (glm::length(forward) <= 0.f || !OtherLaneClear(forward)) return;
  waitedForPlayer_ = 0.f;
  passingPlayer_ = true;
  passTarget_ = player;
  passForward_ = forward;
  SetNextTransition(Transition::FrontAICarNormal);  // the overtaking state drives the way round
}

// A queue may wait on itself: at a junction two cars can each stand in the other's sensor,
// or a ring of cars each behind the next. Following whom each car waits for finds such a
// ring; its car with the lowest serial drives on through the car it waits for.
void CarAIController::DetectQueueCycle() {
  CarAIController* ahead = WaitingFor();
  if (!ahead) return;
  // Only the lowest serial of a ring acts, so a lower one on the way ends the walk: this
  // car will not act whatever lies further on (long queues stay cheap to walk).
  const CarAIController* at = ahead;
  for (int hops = 0; at && at != this && hops < 64; ++hops) {
    if (at->serial < serial) return;
    at = at->WaitingFor();
  }
  if (at != this) return;
  if (CarAITriggerForwardPark* sensor = forwardSensor_.get()) {
    sensor->LetThrough(ahead);
    sensor->Reassess();
  }
}

void CarAIController::ReduceSpeed(float _speed) {
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->speed = _speed;
  Invoke("RecoveryOriginSpeed", 1.f, [this] { RecoveryOriginSpeed(); });
  Invoke("RecoveryOriginSpeed", TimeDeceleration, [this] { RecoveryOriginSpeed(); });
}

void CarAIController::RecoveryOriginSpeed() {
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->speed = speed;
}

// ---------------------------------------------------------------- per-frame checks

void CarAIController::DistanceToPlayer() {
  const Component* player = m_PlayerCar.get();
  if (!player) return;
  float d2 = Vector3::SqrMagnitude(transform().position() - player->transform().position());
  GameLevelType level = GlobalData::GetGameLevelType();
  if (level == GameLevelType::Normal) {
    if (d2 >= minDistanceFarFromPlayer) SetNextTransition(Transition::FarFromPlayer);
  } else if (level == GameLevelType::SafeDriving) {
    if (d2 >= minSafeDrivingDistanceFarFromPlayer && !isVisible) SetNextTransition(Transition::FarFromPlayer);
  }
}

void CarAIController::CalculationSteerAngle(float dt) {
  float target = 0.f;
  NavMeshAgent* agent = navMeshAgent.get();
  if (agent && agent->enabled() && agent->updatePosition) {
    vec3 forward = Flat(transform().forward());
    vec3 toTarget = Flat(targetPosition - transform().position());
    if (glm::length(forward) > 1e-4f && glm::length(toTarget) > 1e-4f) {
      // Positive when the target lies to the right: the wheels turn towards it.
      target = Vector3::SignedAngle(forward, toTarget, Vector3::up);
      target = Mathf::Clamp(target, -MaxSteerAngle, MaxSteerAngle);
    }
  }
  steerAngle = Mathf::Lerp(steerAngle, target, Mathf::Clamp01(dt * steerAngleSpeed));
}

void CarAIController::OnPauseGame() {
  if (!gameObject().activeInHierarchy()) return;
  SetEnabled(false);
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);
  if (Rigidbody* rb = m_rigidbody.get()) rb->Sleep();
}

void CarAIController::OnResumeGame() {
  if (!gameObject().activeInHierarchy()) return;
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(true);
  if (Rigidbody* rb = m_rigidbody.get()) rb->WakeUp();
  SetEnabled(true);
}

// ---------------------------------------------------------------- body moves

void CarAIController::PlaceBody(const vec3& position, const quat& rotation) {
  // Moving the transform teleports the (kinematic) body before the next physics step.
  transform().SetPositionAndRotation(position, rotation);
}

void CarAIController::MoveBodyBy(const vec3& delta) {
  if (glm::length(delta) <= 0.f) return;
  transform().SetPosition(transform().position() + delta);
}

void CarAIController::SetNextAIPathPoints(AIPathPoints* p) { nextAIPathPoints = p; }
