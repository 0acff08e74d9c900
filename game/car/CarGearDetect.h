#pragma once
// The gear shown on the HUD, derived from the speed alone (there is no gearbox). Detects
// every intervalDetectTime seconds: rises by as many steps as the speed passes at once,
// falls by at most two; -1 while not moving forward. It stops while the game is paused.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class CarGearDetect : public engine::Behaviour {
 public:
  float speedKMP = 0.f;            // body speed, km/h
  int currentGearNum = 0;          // -1..6
  float intervalDetectTime = 0.3f; // seconds
  float lastSpeedMHP = -1.f;       // km/h at the last detection
  float timer = 0.f;               // seconds since the last detection
  static constexpr std::array<float, 8> upGearValue = {5, 30, 60, 85, 120, 150, 200, 300};    // km/h
  static constexpr std::array<float, 8> downGearValue = {1, 25, 50, 75, 90, 130, 170, 250};  // km/h
  static constexpr int gearValueCount = 6;

  // The gear after one detection. forwardSpeed is the velocity along the car's forward (m/s).
  static int DetectGear(int currentGear, float speedKmh, float lastSpeedKmh, float forwardSpeed);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Ref<engine::Rigidbody> body_;  // the car's body, beside this behaviour
  void OnPauseGame() { SetEnabled(false); }
  void OnResumeGame() { SetEnabled(true); }
  engine::Subscription onPause_, onResume_;
};
