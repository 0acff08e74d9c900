/*
 * Refreshes the speed each frame but picks a gear only when the timer passes its interval,
 * comparing against the speed of the previous detection.
 */
#include "car/CarGearDetect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GameControl.h"

int CarGearDetect::DetectGear(int c, float speedKmh, float lastSpeedKmh, float forwardSpeed) {
  if (forwardSpeed <= 0.f) return -1;
  const int n = gearValueCount;
  const bool accelerating = speedKmh > lastSpeedKmh;
  // Starting below the current gear lets the loop climb back or beyond. From gear 2, speeding up
  // from 55 to 70 km/h starts at 1, passes 30 and 60 and gives 3; from gear 4, slowing to 40
  // starts at 2, fails 50 and gives 2.
  int g = engine::Mathf::Clamp(accelerating ? c - 1 : c - 2, 0, n);
  const auto& table = accelerating ? upGearValue : downGearValue;
  for (int i = g; i < n && speedKmh >= table[i]; ++i) ++g;
  return g;
}

void CarGearDetect::Awake() {
  body_ = GetComponent<engine::Rigidbody>();
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &CarGearDetect::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &CarGearDetect::OnResumeGame);
}

void CarGearDetect::OnDestroy() {
  onPause_.Reset();
  onResume_.Reset();
}

void CarGearDetect::Update() {
  auto* rb = body_.get();
  if (!rb) return;
  const engine::vec3 v = rb->velocity();
  speedKMP = engine::Vector3::Magnitude(v) * 3.6f;
  timer += engine::Time::deltaTime();
  if (timer <= intervalDetectTime) return;
  timer = 0.f;
  currentGearNum = DetectGear(currentGearNum, speedKMP, lastSpeedMHP, engine::Vector3::Dot(v, transform().forward()));
  lastSpeedMHP = speedKMP;
}
