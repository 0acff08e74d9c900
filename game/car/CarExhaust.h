#pragma once
// Exhaust flames of the player car: fire on every up-shift of the displayed gear, and when
// the driver brakes from above minExhaustBrakeSpeed at most once every 3 s. Each firing
// raises isPlaySound, which the car's sound reads and clears (the pops).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}
class CarControl;
class CarGearDetect;

class CarExhaust : public engine::Behaviour {
 public:
  static constexpr float kBrakeFireInterval = 3.f;  // seconds between braking pops

  float minExhaustBrakeSpeed = 60.f;  // km/h
  std::vector<engine::Ref<engine::ParticleSystem>> particles;  // the flames (none: only the pops)
  engine::Ref<CarGearDetect> m_carGearDetect;
  engine::Ref<CarControl> m_carControl;
  bool isPlaySound = false;
  int lastGear = 1;
  float time = 0.f;  // seconds since the last braking pop

  bool GetIsPlaySound() const { return isPlaySound; }
  void SetIsPlaySound(bool state) { isPlaySound = state; }

  void Awake() override;
  void Update() override;

 private:
  void Fire();
};
