/*
 * Counts collisions and path-point passes and reports them through static events shared by all
 * instances. A start event copies the static course into the instance and zeroes the pass count;
 * each tagged trigger entry then raises the count, and UseTrailer uses it to choose the point to
 * return to.
 */
#include "car/CarTrigger.h"

#include <algorithm>

#include "achievements/AchievementHooks.h"
#include "car/CarDamage.h"
#include "car/CarSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GameStartup.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameEvents.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::CarTrigger, &CarTrigger::Reset);
}  // namespace

void CarTrigger::Reset() {
  OnHitCounted.Clear();
  OnPathPointPassed.Clear();
  OnTrailerFlash.Clear();
  course_.clear();
}

void CarTrigger::SetTrialCourse(std::vector<engine::Ref<engine::GameObject>> points) { course_ = std::move(points); }

void CarTrigger::Awake() {
  m_carSetting = engine::Ref<CarSetting>(GetComponent<CarSetting>());
  onStart_ = SmallGameEvents::OnSmallGameStart.Subscribe(this, &CarTrigger::OnSmallGameStart);
}

void CarTrigger::OnEnable() {
  if (CarDamage* damage = GetComponent<CarDamage>()) damage->UseRepair();
}

void CarTrigger::OnSmallGameStart(SmallGameType, int) {
  isEnterGame = true;
  list_AICar.clear();
  // A copy, so a later Reset or SetTrialCourse leaves the running course untouched.
  trialPlayerPathPionts = course_;
  currentPathPiont = 0;
  OnPathPointPassed.Raise(0);
}

void CarTrigger::Update() {
  time += engine::Time::deltaTime();
  if (time > clearAICarTime) list_AICar.clear();
}

void CarTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!isEnterGame || other.gameObject().tag() != kPathPointTag) return;
  ++currentPathPiont;
  OnPathPointPassed.Raise(currentPathPiont);
}

bool CarTrigger::Counted(const engine::GameObject* object) const {
  return std::any_of(list_AICar.begin(), list_AICar.end(), [object](const auto& r) { return r.get() == object; });
}

void CarTrigger::OnCollisionEnter(const engine::Collision& collision) {
  const float now = engine::Time::realtimeSinceStartup();
  if (now - lastRealtimeSinceStartup < 0.5f || !collision.gameObject) return;
  // Using the body's object makes several colliders on one body count as one hit.
  engine::GameObject* other = collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
  if (collision.gameObject->layer() != LayerManage::Ground() &&
      engine::Vector3::Magnitude(collision.relativeVelocity) > minForce && !Counted(other)) {
    lastRealtimeSinceStartup = now;
    OnHitCounted.Raise();
    list_AICar.emplace_back(other);
  }
  // Uncounted contacts past the gate, the ground included, also restart the clock, so the list is
  // emptied only after a quiet spell.
  time = 0.f;
}

void CarTrigger::UseTrailer() {
  if (trialPlayerPathPionts.empty()) return;
  // The count serves as the index: after 2 passes it picks the third point, and with 5 points a
  // count of 5 stays on the last. The initial -1 gives the first.
  const int index = std::clamp(currentPathPiont, 0, static_cast<int>(trialPlayerPathPionts.size()) - 1);
  const engine::GameObject* point = trialPlayerPathPionts[static_cast<size_t>(index)].get();
  if (!point) return;
  // With the default offset of 15 the car is put 13.5 m below the point, 1.5 m above the course.
  const engine::vec3 at = point->transform().position() - engine::vec3(0.f, offset - 1.5f, 0.f);
  if (CarSetting* setting = m_carSetting.get()) setting->SetPosition(at, point->transform().eulerAngles(), true);
  OnTrailerFlash.Raise();
  AchievementHooks::OnTrialUseTrailer.Raise();
}
