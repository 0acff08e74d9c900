/*
 * Keeps a pool of traffic cars and moves them on and off the roads around the player. Cars are
 * built in advance and wait inactive in useable_CarAIs; throwAICar puts one on a birth point and
 * into using_CarAIs, and recycle or recycleAll brings it back. LateUpdate runs SpawnStep, which
 * births cars along AIPaths in normal play and through the current AISafeDriving finder in the
 * SafeDriving level type. A hand-over of the player's car also asks for one fill of the roads out
 * of sight. Births are placed relative to m_PlayerCar, so without it none happen.
 */
#include "traffic/AICarManager.h"

#include <algorithm>

#include "car/CarControl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "car/PlayerCarHandOver.h"
#include "frame/GameControl.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "frame/QuailtyManage.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AIPaths.h"
#include "traffic/AISafeDriving.h"
#include "traffic/CarAIController.h"
#include "traffic/StateDestroy.h"
#include "traffic/StateInAccident.h"
#include "traffic/StateOverTaking.h"
#include "traffic/StateParking.h"
#include "traffic/StateRunning.h"
#include "traffic/StateWaitForRescue.h"
#include "tutorial/TutorialManage.h"

using namespace engine;

AICarManager::AICarManager()
    : running(std::make_unique<StateRunning>()),
      inAccident(std::make_unique<StateInAccident>()),
      waitForResure(std::make_unique<StateWaitForRescue>()),
      parking(std::make_unique<StateParking>()),
      overTaking(std::make_unique<StateOverTaking>()),
      destroy(std::make_unique<StateDestroy>()) {}

// Defaulted here, where the state types are complete, because unique_ptr needs the full type to
// delete its object.
AICarManager::~AICarManager() = default;

// The manager keeps ownership, so the pointers are good only while it lives. The order differs
// from the constructor's: overTaking comes third.
std::vector<FSMState*> AICarManager::SharedStatesInOrder() const {
  return {running.get(), inAccident.get(), overTaking.get(), waitForResure.get(), parking.get(), destroy.get()};
}

void AICarManager::InitOnAwake() {
  // Filled ahead of BuildPool, which runs ConstructFSM on each new car.
  FillTransitionTable();
  BuildPool();
  // Scales the field in place, so it must run once per instance: 20 cars at Medium become 12, and
  // a second pass would make them 7. The pool itself isn't scaled.
  AllowScenesAICarCount = ScaleByMemory(AllowScenesAICarCount, static_cast<int>(QuailtyManage::GetCMemoryQuality()));
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &AICarManager::OnGamePause);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &AICarManager::OnGameResume);
  onHandOver_ = PlayerCarHandOver::OnPlayerCarHandOver.Subscribe(this, &AICarManager::OnPlayerCarHandOver);
}

void AICarManager::OnDestroyInstance() {
  // The events are static and outlive this scene object, so its handlers are taken off when it
  // goes.
  onPause_.Reset();
  onResume_.Reset();
  onHandOver_.Reset();
}

// The table belongs to FSMState, not to a car, and has no source state: a trigger leads to the
// same state whatever the car was doing.
void AICarManager::FillTransitionTable() {
  FSMState::AddTransition(Transition::EveryNormal, FSMStateID::Running);
  FSMState::AddTransition(Transition::ImpactedByPlayer, FSMStateID::InAccident);
  FSMState::AddTransition(Transition::ImpactedByAI, FSMStateID::InAccident);
  FSMState::AddTransition(Transition::GetLost, FSMStateID::WaitForRescue);
  FSMState::AddTransition(Transition::FrontPlayerCar, FSMStateID::Parking);
  FSMState::AddTransition(Transition::FrontAICarNoNormal, FSMStateID::Parking);
  FSMState::AddTransition(Transition::FrontTrafficLights, FSMStateID::Parking);
  FSMState::AddTransition(Transition::FrontAICarNormal, FSMStateID::OverTaking);
  FSMState::AddTransition(Transition::FarFromPlayer, FSMStateID::Destroy);
  FSMState::AddTransition(Transition::ArrivePathEndPoint, FSMStateID::Destroy);
}

void AICarManager::BuildPool() {
  for (size_t g = 0; g < templateCarAIsCount.size(); ++g) {
    const Prefab* prefab = GroupPrefab(g);
    if (!prefab) continue;
    for (int k = 0; k < templateCarAIsCount[g]; ++k) AddPoolCar(*prefab);
  }
}

// Car numbers count from 1, so number 3 loads paths[2]. A group without an entry in
// templateCarAIsIndex gets 0, which is logged and skipped like any other number out of range.
const Prefab* AICarManager::GroupPrefab(size_t group) const {
  const auto& paths = ResourcesManage::path_PerfabAICars;
  int number = group < templateCarAIsIndex.size() ? templateCarAIsIndex[group] : 0;
  if (number < 1 || number > static_cast<int>(paths.size())) {
    Debug::LogError("AICarManager: group " + std::to_string(group) + " names traffic car " + std::to_string(number) +
                    " (1.." + std::to_string(paths.size()) + "); the group is skipped");
    return nullptr;
  }
  return Resources::LoadPrefab(paths[number - 1]);  // Resources logs a missing path
}

bool AICarManager::AddPoolCar(const Prefab& prefab) {
  GameObject* copy = Instantiate(&prefab, transform().position(), Quaternion::identity, &transform());
  CarAIController* car = copy ? copy->GetComponent<CarAIController>() : nullptr;
  if (!car) {
    Debug::LogError("AICarManager: " + prefab.path + " has no CarAIController; the copy is dropped");
    if (copy) Destroy(copy);
    return false;
  }
  car->m_AICarManager = Ref<AICarManager>(this);
  // Read before the car joins the pool, so the first car gets serial 0.
  car->serial = PoolSize();
  car->m_PlayerCar = m_PlayerCar;
  car->ConstructFSM();
  // A waiting car is both disabled and inactive; throwAICar activates the object and leaves the
  // rest to StartTravel.
  car->SetEnabled(false);
  copy->SetActive(false);
  useable_CarAIs.emplace_back(car);
  return true;
}

// Adds cars until the pool holds the given size and returns the size reached, which is lower when
// no prefab loads or a copy fails. It never removes cars. Each group with a prefab takes equal
// turns whatever its count: with two groups, growing from 5 to 8 adds cars of groups 0, 1 and 0.
int AICarManager::GrowPool(int size) {
  std::vector<const Prefab*> prefabs;
  for (size_t g = 0; g < templateCarAIsCount.size(); ++g) {
    if (const Prefab* prefab = GroupPrefab(g)) prefabs.push_back(prefab);
  }
  // The groups take turns, so a larger pool keeps the mix of car kinds.
  for (size_t next = 0; !prefabs.empty() && PoolSize() < size; ++next) {
    // A failed copy leaves the pool size unchanged, so going on could loop forever.
    if (!AddPoolCar(*prefabs[next % prefabs.size()])) break;
  }
  return PoolSize();
}

int AICarManager::ScaleByMemory(int count, int quality) {
  switch (static_cast<Quality>(quality)) {
    case Quality::Worst: return static_cast<int>(count * 0.2f);
    case Quality::Low: return static_cast<int>(count * 0.3f);
    case Quality::Medium: return static_cast<int>(count * 0.6f);
    default: return count;
  }
}

void AICarManager::LateUpdate() { SpawnStep(Time::deltaTime()); }

bool AICarManager::TrafficSpawnAllowed() const {
  return GlobalData::CurrentSceneAIType() == SceneAIType::TrafficMode && !TutorialManage::GetTutorialOperationState() &&
         GlobalData::GetGameLevelType() == GameLevelType::Normal;
}

// Births at most one car per interval, apart from the fill. Both modes share pastTime, and it is
// reset before the search, so a try that finds no point also waits a full interval.
void AICarManager::SpawnStep(float dt) {
  pastTime += dt;
  // The request stays pending while traffic isn't allowed, for example during a tutorial
  // operation, and is served in the first step that allows it.
  if (fillPending_ && TrafficSpawnAllowed() && m_PlayerCar) {
    fillPending_ = false;
    FillRoadOutOfSight();
    pastTime = 0.f;
  }
  // Counted after the fill, so the cars it has just placed count towards the limit.
  int onRoad = static_cast<int>(using_CarAIs.size());
  if (TrafficSpawnAllowed() && onRoad < AllowScenesAICarCount && pastTime > refreshIntervalTime) {
    pastTime = 0.f;
    AIPaths* registry = AIPaths::Instance();
    Component* player = m_PlayerCar.get();
    AIPathPoints* path = nullptr;
    int index = -1;
    // Lets the registry pass over birth points that have a car standing on them.
    auto free = [this](const AIPathPoints& p, int i) { return BirthPointFree(p, i); };
    if (registry && player &&
        registry->FindFixBrithPoint(path, index, minDistanceToPlayer, maxDistanceToPlayer,
                                    player->transform().position(), free)) {
      throwAICar(path, index);
    }
  }
  // Can't fire together with the block above, which needs the Normal level type. Scene AI type and
  // tutorial state aren't consulted here, and no check for a free point is passed on.
  if (GlobalData::GetGameLevelType() == GameLevelType::SafeDriving && onRoad < AllowScenesAICarCount &&
      pastTime > refreshSafeDrivingIntervalTime) {
    pastTime = 0.f;
    AISafeDriving* finder = currentAISafeDriving.get();
    Component* player = m_PlayerCar.get();
    AIPathPoints* path = nullptr;
    int index = -1;
    if (finder && player &&
        finder->FindFixBrithPoint(path, index, minSafeDrivingDistanceToPlayer, maxSafeDrivingDistanceToPlayer,
                                  player->transform())) {
      throwAICar(path, index);
    }
  }
}

// Measures on the ground plane only, so a car on a bridge above the point blocks it too. The index
// must be valid for the path.
bool AICarManager::BirthPointFree(const AIPathPoints& path, int index) const {
  const vec3& p = path.list_PointPositions[index];
  for (const auto& ref : using_CarAIs) {
    const CarAIController* car = ref.get();
    if (!car) continue;
    const vec3 at = car->transform().position();
    const float dx = at.x - p.x, dz = at.z - p.z;
    if (dx * dx + dz * dz < kBirthClearance * kBirthClearance) return false;
  }
  return true;
}

bool AICarManager::InPlayersSight(const vec3& point) const {
  // A car-sized box standing on the point.
  const Bounds car{point + vec3(0.f, 1.f, 0.f), vec3(2.5f, 1.5f, 2.5f)};
  for (const Camera* camera : Camera::allCameras()) {
    if (camera->WouldDraw(car, LayerManage::AICar())) return true;
  }
  // Before the cameras have found the car: the view ahead of the car itself.
  const Component* player = m_PlayerCar.get();
  // With no player car, the cameras' answer alone decides.
  if (!player) return false;
  constexpr float kSightRange = 300.f, kSightHalfAngle = 70.f;  // m, degrees
  vec3 ahead = player->transform().forward(), to = point - player->transform().position();
  ahead.y = to.y = 0.f;
  // The cone reaches 70 degrees to either side. A point 100 m ahead and 100 m to the side lies at
  // 45 degrees and about 141 m, so it counts as seen; one straight behind doesn't.
  return glm::length(to) < kSightRange && Vector3::Angle(ahead, to) < kSightHalfAngle;
}

void AICarManager::FillRoadOutOfSight() {
  const AIPaths* registry = AIPaths::Instance();
  const Component* player = m_PlayerCar.get();
  if (!registry || !player) return;
  std::vector<AIPaths::Point> points =
      registry->PointsInBand(kFillMinDistance, kFillMaxDistance, player->transform().position());
  // Visited in a random order, so that the cars spread over the whole band.
  for (int i = static_cast<int>(points.size()) - 1; i > 0; --i) std::swap(points[i], points[Random::Range(0, i + 1)]);
  for (const AIPaths::Point& p : points) {
    if (static_cast<int>(using_CarAIs.size()) >= AllowScenesAICarCount || useable_CarAIs.empty()) break;
    // Cars thrown earlier in this loop are already in using_CarAIs, so neighbouring points don't
    // both get one.
    if (!BirthPointFree(*p.path, p.index) || InPlayersSight(p.path->list_PointPositions[p.index])) continue;
    throwAICar(p.path, p.index);
  }
}

// Picks a random waiting car, so the kinds come out mixed. An empty pool, a null path or a
// negative index does nothing.
void AICarManager::throwAICar(AIPathPoints* aiPathPoints, int currentIndex) {
  if (useable_CarAIs.empty() || !aiPathPoints || currentIndex < 0) return;
  int pick = Random::Range(0, static_cast<int>(useable_CarAIs.size()));
  CarAIController* car = useable_CarAIs[pick].get();
  useable_CarAIs.erase(useable_CarAIs.begin() + pick);
  if (!car) return;  // destroyed behind the pool's back: drop the slot
  // Set before the object becomes active, so the car doesn't show up at the place where its last
  // trip ended.
  car->SetBrithPoint(aiPathPoints, currentIndex);
  car->gameObject().SetActive(true);
  car->StartTravel();
  using_CarAIs.emplace_back(car);
  ++tripsStarted_;
}

void AICarManager::recycle(CarAIController* carAICtrl) {
  auto it = std::find_if(using_CarAIs.begin(), using_CarAIs.end(), [&](const auto& r) { return r.get() == carAICtrl; });
  // A car that isn't on the road is ignored, so recycling twice can't put it in the pool twice.
  // The null test matters because a null argument would match a reference whose car was destroyed.
  if (it == using_CarAIs.end() || !carAICtrl) return;
  using_CarAIs.erase(it);
  carAICtrl->gameObject().SetActive(false);
  useable_CarAIs.emplace_back(carAICtrl);
}

// The loop walks using_CarAIs in place, so LeaveRoad must not call recycle, which erases from that
// list. References to destroyed cars are dropped by the clear at the end.
void AICarManager::recycleAll() {
  for (const auto& ref : using_CarAIs) {
    CarAIController* car = ref.get();
    if (!car) continue;
    car->LeaveRoad();
    car->SetEnabled(false);
    car->gameObject().SetActive(false);
    useable_CarAIs.push_back(ref);
  }
  using_CarAIs.clear();
}

void AICarManager::setPlayerCar(Component* carControl) {
  m_PlayerCar = carControl;
  // Waiting cars are told as well, so one thrown later already knows the current player car.
  for (CarAIController* car : AllCars()) car->m_PlayerCar = m_PlayerCar;
}

// Returns a snapshot, cars on the road first and destroyed ones left out, so a caller may change
// the lists while going through it.
std::vector<CarAIController*> AICarManager::AllCars() const {
  std::vector<CarAIController*> out;
  for (const auto* list : {&using_CarAIs, &useable_CarAIs}) {
    for (const auto& ref : *list) {
      if (CarAIController* car = ref.get()) out.push_back(car);
    }
  }
  return out;
}

void AICarManager::OnPlayerCarHandOver(CarControl& car) {
  setPlayerCar(&car);
  fillPending_ = true;  // a drive starts with traffic on the roads
}

// Disables only this component, so births stop; the cars already on the road aren't touched here.
void AICarManager::OnGamePause() { SetEnabled(false); }

void AICarManager::OnGameResume() { SetEnabled(true); }

// Null is allowed and ends the SafeDriving births, as SpawnStep checks the finder each time.
void AICarManager::setAISafeDriving(AISafeDriving* aiSafeDriving) { currentAISafeDriving = aiSafeDriving; }
