#include "achievements/checks/StayAirTime.h"

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "engine/core/Time.h"
#include "frame/GameControl.h"

void StayAirTime::OnEnable() {
  GameControl::RegisterOnPauseListener(this, &StayAirTime::OnPause);
  GameControl::RegisterOnResumeListener(this, &StayAirTime::OnResume);
}

void StayAirTime::OnDisable() {
  GameControl::UnRegisterOnPauseListener(this, &StayAirTime::OnPause);
  GameControl::UnRegisterOnResumeListener(this, &StayAirTime::OnResume);
}

void StayAirTime::Update() {
  AchievementCarSample car;
  if (!running || !AchievementCarProbe::Sample(car)) return;
  if (!car.airborneUpright || !car.nearGround) {
    airTime = 0.f;
    return;
  }
  airTime += engine::Time::deltaTime();
  if (airTime > 3.f) AchievementStatisicsRecord::SetStayAirTime(airTime);
}
