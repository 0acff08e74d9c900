/*
 * Sums frame time while totalSkid is above a tiny threshold; one frame without skid restarts the
 * count at zero.
 */
#include "achievements/checks/Ach_FristDrift.h"

#include "achievements/AchievementCarProbe.h"
#include "engine/core/Time.h"

void Ach_FristDrift::Update() {
  AchievementCarSample car;
  if (!AchievementCarProbe::Sample(car)) return;
  if (car.totalSkid > 0.000001f) driftTime += engine::Time::deltaTime();
  else driftTime = 0.f;
  if (driftTime >= minDriftTime) RecordAndLeave(AchievementDetectType::FirstDrift);
}
