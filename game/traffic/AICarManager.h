#pragma once
// Owns every traffic car of a driving scene: a fixed pool built when the scene starts.
// When a drive starts it puts the cars allowed on the road at once, spread along the roads
// out of the player's sight. Then, while fewer cars than allowed are on the road, it starts
// an idle car at a birth point every refresh interval (80..150 m from the player in
// ordinary traffic, 20..100 m around the mini-game car in SafeDriving). A birth point never
// lies on another car. Cars go back to the pool by themselves when they are far away or run
// out of lane. The manager also fills the shared transition table and owns the six shared
// state objects.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"
#include "traffic/FSMState.h"

class CarAIController;
class CarControl;
class AIPathPoints;
class AISafeDriving;
class StateRunning;
class StateInAccident;
class StateWaitForRescue;
class StateParking;
class StateOverTaking;
class StateDestroy;

class AICarManager : public Singleton<AICarManager> {
 public:
  AICarManager();
  ~AICarManager() override;

  std::vector<engine::Ref<CarAIController>> using_CarAIs;    // on a trip
  std::vector<engine::Ref<CarAIController>> useable_CarAIs;  // idle, inactive
  std::vector<int> templateCarAIsIndex{1, 2, 3, 4};  // 1-based traffic-car resource per group
  std::vector<int> templateCarAIsCount{5, 5, 4, 3};  // cars per group (decides the group count)
  int AllowScenesAICarCount = 15;            // most cars on the road (memory-scaled on creation)
  float refreshIntervalTime = 5.f;           // s
  float refreshSafeDrivingIntervalTime = 1.f;  // s
  float maxDistanceToPlayer = 150.f;         // m
  float minDistanceToPlayer = 80.f;          // m
  float maxSafeDrivingDistanceToPlayer = 100.f;  // m
  float minSafeDrivingDistanceToPlayer = 20.f;   // m
  float pastTime = 0.f;                      // s since the last spawn attempt
  engine::Ref<AISafeDriving> currentAISafeDriving;
  // No car is born within this planar distance (m) of another traffic car.
  static constexpr float kBirthClearance = 20.f;
  // The cars put on the road when a drive starts stand this far (m, planar) from the player.
  static constexpr float kFillMinDistance = 40.f;
  static constexpr float kFillMaxDistance = 250.f;

  std::unique_ptr<StateRunning> running;
  std::unique_ptr<StateInAccident> inAccident;
  std::unique_ptr<StateWaitForRescue> waitForResure;
  std::unique_ptr<StateParking> parking;
  std::unique_ptr<StateOverTaking> overTaking;
  std::unique_ptr<StateDestroy> destroy;

  // The six shared states in the order cars add them (Running first).
  std::vector<FSMState*> SharedStatesInOrder() const;

  void throwAICar(AIPathPoints* aiPathPoints, int currentIndex);
  void recycle(CarAIController* carAICtrl);
  void recycleAll();
  void setPlayerCar(engine::Component* carControl);
  void setAISafeDriving(AISafeDriving* aiSafeDriving);
  engine::Component* PlayerCar() const { return m_PlayerCar.get(); }
  void OnGamePause();
  void OnGameResume();
  // The driving-scene controller put the player's car into the scene.
  void OnPlayerCarHandOver(CarControl& car);

  // Every car of the pool (on the road first, then idle).
  std::vector<CarAIController*> AllCars() const;
  int PoolSize() const { return static_cast<int>(using_CarAIs.size() + useable_CarAIs.size()); }
  // Adds idle cars of the scene's kinds, in turn, until the pool holds `size` cars (for
  // measuring traffic larger than a scene's own); returns the pool's size.
  int GrowPool(int size);
  // Cars started so far.
  int TripsStarted() const { return tripsStarted_; }

  void LateUpdate() override;
  // One spawn step of dt seconds (LateUpdate passes the frame time).
  void SpawnStep(float dt);
  // Puts idle cars on free points along the roads, out of the player's sight, until as many
  // cars as allowed are on the road (or no such point is left).
  void FillRoadOutOfSight();
  // Whether no traffic car on the road stands within kBirthClearance of the point.
  bool BirthPointFree(const AIPathPoints& path, int index) const;
  // Whether the player could see a car standing there: in a camera's view, or ahead of the
  // player's car within the distance traffic is drawn at.
  bool InPlayersSight(const engine::vec3& point) const;
  // The memory-scaled cap for a quality level.
  static int ScaleByMemory(int count, int quality);

 protected:
  void InitOnAwake() override;
  void OnDestroyInstance() override;

 private:
  void FillTransitionTable();
  void BuildPool();
  // The prefab of a pool group; nullptr (logged) when the group names no traffic car.
  const engine::Prefab* GroupPrefab(size_t group) const;
  // One idle copy of the prefab at the end of the pool; false (logged) when it is no car.
  bool AddPoolCar(const engine::Prefab& prefab);
  bool TrafficSpawnAllowed() const;

  engine::Ref<engine::Component> m_PlayerCar;
  int tripsStarted_ = 0;
  bool fillPending_ = false;  // a drive started: fill the road at the next spawn step
  engine::Subscription onPause_, onResume_, onHandOver_;
};
