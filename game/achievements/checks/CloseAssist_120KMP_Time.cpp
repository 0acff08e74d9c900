/*
 * Times an unbroken run and restarts it from zero when an assist is on, the car leaves the ground
 * or speed drops below 120.
 */
#include "achievements/checks/CloseAssist_120KMP_Time.h"

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "engine/core/Time.h"

void CloseAssist_120KMP_Time::Update() {
  AchievementCarSample car;
  if (!AchievementCarProbe::Sample(car)) return;
  if (!car.assistsAllOff || !car.nearGround || car.speedKmh < 120.f) {
    continuousTime = 0.f;
    return;
  }
  continuousTime += engine::Time::deltaTime();
  // Whole seconds limit saving: 12.9 s still counts as 12.
  const int whole = static_cast<int>(continuousTime);
  if (whole > AchievementStatisicsRecord::GetCloseAssist_120KMP_Time()) AchievementStatisicsRecord::setCloseAssist_120KMP_Time(whole);
}
