/*
 * Compares the displayed gear with the previous frame's and watches speed and brake torque,
 * playing idle flame particles and raising the sound flag when either condition is met.
 */
#include "car/CarExhaust.h"

#include <algorithm>

#include "car/CarControl.h"
#include "car/CarGearDetect.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

void CarExhaust::Awake() {
  if (!m_carGearDetect.get()) m_carGearDetect = GetComponent<CarGearDetect>();
  if (!m_carControl.get()) m_carControl = GetComponent<CarControl>();
}

void CarExhaust::Fire() {
  for (auto& flame : particles) {
    if (engine::ParticleSystem* p = flame.get(); p && !p->isPlaying()) p->Play();
  }
  isPlaySound = true;
}

void CarExhaust::Update() {
  CarGearDetect* gears = m_carGearDetect.get();
  CarControl* control = m_carControl.get();
  if (!gears || !control) return;
  const int gear = gears->currentGearNum;
  if (gear > lastGear) Fire();
  // The floor of 1 keeps reverse quiet: going from -1 to 1 fires nothing, while 1 to 2 does.
  lastGear = std::max(gear, 1);
  time += engine::Time::deltaTime();
  if (gears->speedKMP > minExhaustBrakeSpeed && time > kBrakeFireInterval && control->inputBrakeTorque > 0.f) {
    Fire();
    time = 0.f;
  }
}
