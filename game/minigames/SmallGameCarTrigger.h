#pragma once
// The mini-game car's contacts with the course: the hits it counts (SafeDriving loses by
// them), the checkpoints it reaches (Trial and SafeDriving targets) and the put-back on the
// last checkpoint reached (Trial). The physics callbacks feed CountHit and ReachCheckpoint;
// a car trigger of the car itself may call them instead (both are the whole rule).
//
// Hits: a collision counts when at least 0.5 s of real time passed since the last counted
// one, the other object is not on the Ground layer, the closing speed exceeds minForce and
// the object was not counted already; every collision past the 0.5 s gate restarts the
// 3 s after which the counted objects are forgotten (so the same car counts again).
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
struct Collision;
}  // namespace engine

class SmallGameCarTrigger : public engine::Behaviour {
 public:
  float minForce = 2.5f;          // m/s, closing speed below which a collision is no hit
  float hitGate = 0.5f;           // s of real time between two counted hits
  float clearAICarTime = 3.f;     // s without collisions after which counted objects count again
  float offset = 15.f;            // m, a checkpoint's height above the road
  int currentPathPiont = -1;      // the last checkpoint reached, 0 at a run's start
  bool isEnterGame = false;       // a run has started
  float time = 0.f;               // s since the last collision past the gate
  float lastRealtimeSinceStartup = -1e9f;  // s, real time of the last counted hit
  std::vector<engine::Ref<engine::GameObject>> list_AICar;  // objects already counted

  // A run starts: counters back to zero, checkpoint 1 opened.
  void OnSmallGameStart(SmallGameType type, int level);
  // True when the collision counted as a hit. realtime: s since start-up.
  bool CountHit(engine::GameObject& other, int otherLayer, float closingSpeed, float realtime);
  // True when the checkpoint counted (the next one opens).
  bool ReachCheckpoint(engine::GameObject& point);
  // Puts the car on the last checkpoint reached (the start before the first), stopped.
  void UseTrailer();

  void Awake() override;
  // The mini-game car starts each run with its body repaired.
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool AlreadyCounted(const engine::GameObject& other) const;
  engine::Ref<engine::GameObject> lastCheckpoint_;
  engine::Subscription onStart_;
};
