/*
 * Sums frame time over a flight and, past 3 seconds, reports the running total each frame, so the
 * record can grow before the car lands.
 */
#include "achievements/checks/StayAirTime.h"

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "engine/core/Time.h"
#include "frame/GameControl.h"

void StayAirTime::OnEnable() {
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &StayAirTime::OnPause);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &StayAirTime::OnResume);
}

void StayAirTime::OnDisable() {
  onPause_.Reset();
  onResume_.Reset();
}

void StayAirTime::Update() {
  AchievementCarSample car;
  // Neither a pause nor a missing sample resets airTime; the flight goes on from where it stood.
  if (!running || !AchievementCarProbe::Sample(car)) return;
  if (!car.airborneUpright || !car.nearGround) {
    airTime = 0.f;
    return;
  }
  airTime += engine::Time::deltaTime();
  if (airTime > 3.f) AchievementStatisicsRecord::SetStayAirTime(airTime);
}
