#pragma once
// What the driving checks need to know about the player car, once per frame. The
// driving-scene controller installs the sampler for its current car when a drive starts
// (and clears it when the car goes); without one the car checks see no car.
#include <functional>

namespace engine {
class GameObject;
}

struct AchievementCarSample {
  float speedKmh = 0.f;          // rigid-body speed x 3.6
  bool airborneUpright = false;  // all four wheels off the ground and the car's up axis pointing up
  bool assistsAllOff = false;    // ESP level, auto brake and auto motor all 0
  float totalSkid = 0.f;         // the skid display's total skid value
  // There is ground within AchievementCarSampler::kNearGroundDistance under the car: speed
  // and air time count only then, never while it falls out of the world.
  bool nearGround = false;
};

class AchievementCarProbe {
 public:
  // Fills the sample from the current player car; false when there is no car or it is
  // not active.
  static inline std::function<bool(AchievementCarSample&)> sampler;
  // The current player car's object (for behaviours the checks attach to it), or null.
  static inline std::function<engine::GameObject*()> playerCar;

  static bool Sample(AchievementCarSample& out) { return sampler && sampler(out); }
  static engine::GameObject* PlayerCar() { return playerCar ? playerCar() : nullptr; }
  static void Reset() {
    sampler = nullptr;
    playerCar = nullptr;
  }
};
