/*
 * Turns the car's physics contacts into counted hits and checkpoint progress. The callbacks let
 * contacts through only while the flow is Running, then CountHit and ReachCheckpoint apply the
 * rules and pass the numbers to SmallGameControl, where SmallGameFlow::Tick polls the hits. The
 * start event resets all counters, so it has to come before the first contact of a run.
 */
#include "minigames/SmallGameCarTrigger.h"

#include <algorithm>

#include "achievements/AchievementHooks.h"
#include "car/CarDamage.h"
#include "car/CarSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEvents.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/TrialPlayerPathPionts.h"

void SmallGameCarTrigger::Awake() {
  onStart_ = SmallGameEvents::OnSmallGameStart.Subscribe(this, &SmallGameCarTrigger::OnSmallGameStart);
}

void SmallGameCarTrigger::OnEnable() {
  if (auto* damage = GetComponent<CarDamage>()) damage->UseRepair();
}

void SmallGameCarTrigger::OnSmallGameStart(SmallGameType, int) {
  isEnterGame = true;
  list_AICar.clear();
  lastCheckpoint_.reset();
  time = 0.f;
  // Puts the last hit far in the past, so the first collision of a run passes the hitGate test.
  lastRealtimeSinceStartup = -1e9f;
  currentPathPiont = 0;
  SmallGameControl::SetCurrentTrialPlayerPathPionts(0);
}

bool SmallGameCarTrigger::AlreadyCounted(const engine::GameObject& other) const {
  return std::any_of(list_AICar.begin(), list_AICar.end(), [&](const auto& ref) { return ref.get() == &other; });
}

bool SmallGameCarTrigger::CountHit(engine::GameObject& other, int otherLayer, float closingSpeed, float realtime) {
  // With a hit counted at 10.0 s, a collision at 10.3 s stops here and leaves the forget timer
  // alone; one at 10.5 s goes on.
  if (realtime - lastRealtimeSinceStartup < hitGate) return false;
  // Reset before the other tests, so even ground contact or a repeated object keeps the list from
  // being forgotten.
  time = 0.f;
  if (otherLayer == LayerManage::Ground() || closingSpeed <= minForce || AlreadyCounted(other)) return false;
  lastRealtimeSinceStartup = realtime;
  SmallGameControl::AddToHitTimes();
  list_AICar.emplace_back(&other);
  return true;
}

bool SmallGameCarTrigger::ReachCheckpoint(engine::GameObject& point) {
  // Several car colliders may enter the same checkpoint; comparing it with the last one advances
  // the count once.
  if (!isEnterGame || lastCheckpoint_.get() == &point) return false;
  lastCheckpoint_ = engine::Ref<engine::GameObject>(&point);
  currentPathPiont += 1;
  SmallGameControl::SetCurrentTrialPlayerPathPionts(currentPathPiont);
  SmallGameEvents::OnSmallGameCheckpoint.Raise(currentPathPiont);
  return true;
}

void SmallGameCarTrigger::UseTrailer() {
  CarSetting* setting = GetComponent<CarSetting>();
  if (GlobalData::GetGameLevelType() != GameLevelType::Trial) {
    if (setting) setting->UseTrailer();
    return;
  }
  TrialPlayerPathPionts* path = SmallGameControl::GetCurrentTrialPlayerPathPionts();
  if (!path || path->pathPointCount <= 0 || !setting) return;
  // With 5 points, progress 3 gives index 3 and progress 5 is held at 4; the -1 from before a run
  // becomes 0.
  const int index = std::clamp(currentPathPiont, 0, path->pathPointCount - 1);
  engine::GameObject* point = path->Point(index);
  if (!point) return;
  // An offset of 15 lowers the point by 13.5 m, which leaves the car 1.5 m above the road.
  const engine::vec3 at = point->transform().position() - engine::vec3(0.f, offset - 1.5f, 0.f);
  setting->SetPosition(at, point->transform().eulerAngles(), true);
  AchievementHooks::OnTrialUseTrailer.Raise();
}

void SmallGameCarTrigger::Update() {
  time += engine::Time::deltaTime();
  if (time > clearAICarTime) list_AICar.clear();
}

void SmallGameCarTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(TagManage::PlayerPathPoint)) return;
  if (SmallGameFlow::Phase() != SmallGamePhase::Running) return;
  ReachCheckpoint(other.gameObject());
}

void SmallGameCarTrigger::OnCollisionEnter(const engine::Collision& collision) {
  if (!isEnterGame || !collision.gameObject || collision.contacts.empty()) return;
  if (SmallGameFlow::Phase() != SmallGamePhase::Running) return;
  // The object hit as a whole: a traffic car's body rather than one of its colliders.
  engine::GameObject* other = collision.gameObject;
  // The layer below still comes from the object struck, while the body gives the identity.
  if (collision.rigidbody) other = &collision.rigidbody->gameObject();
  CountHit(*other, collision.gameObject->layer(), glm::length(collision.relativeVelocity),
           engine::Time::realtimeSinceStartup());
}
