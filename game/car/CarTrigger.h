#pragma once
// The player car's mini-game contacts: during a mini-game it counts the distinct objects it
// hits (one hit per object until the car has been free of collisions for clearAICarTime,
// at most one every half second of real time), counts the Trial course's path points it
// passes, and puts the car back on the course (UseTrailer). Enabling it starts a repair.
//
// The mini-game control hears of the counts through the events below: OnHitCounted (add one
// to the hit count), OnPathPointPassed (the passed count is now n; 0 at a run's start) and
// OnTrailerFlash (the white screen flash of the recovery, for the effect layer). The
// recovery itself raises AchievementHooks::OnTrialUseTrailer for the statistics.
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine
class CarSetting;

class CarTrigger : public engine::Behaviour {
 public:
  static inline const char* kPathPointTag = "PlayerPathPoint";
  static inline engine::VoidEvent OnHitCounted;
  static inline engine::Event<int> OnPathPointPassed;
  static inline engine::VoidEvent OnTrailerFlash;
  static void Reset();
  // The player path points of the Trial course now played (the mini-game control sets them
  // before it raises the start); taken by every car trigger at the start.
  static void SetTrialCourse(std::vector<engine::Ref<engine::GameObject>> points);

  float lastRealtimeSinceStartup = -1e9f;  // s, real time of the last counted hit
  float minForce = 2.5f;                   // m/s
  int currentPathPiont = -1;
  std::vector<engine::Ref<engine::GameObject>> list_AICar;  // objects already counted
  std::vector<engine::Ref<engine::GameObject>> trialPlayerPathPionts;
  engine::Ref<CarSetting> m_carSetting;
  bool isEnterGame = false;
  float offset = 15.f;  // m: path points float this high above the course
  float time = 0.f;     // s since the last collision past the half-second gate
  float clearAICarTime = 3.f;

  void UseTrailer();
  void OnSmallGameStart(SmallGameType type, int level);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool Counted(const engine::GameObject* object) const;
  engine::Subscription onStart_;
  static inline std::vector<engine::Ref<engine::GameObject>> course_;
};
