/*
 * Samples the car each frame and passes on every qualifying speed, not just new highs, so keeping
 * the maximum is left to SetMaxSpeed.
 */
#include "achievements/checks/MaxSpeed.h"

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementStatisicsRecord.h"

void MaxSpeed::Update() {
  AchievementCarSample car;
  if (AchievementCarProbe::Sample(car) && car.nearGround && car.speedKmh > 100.f) {
    AchievementStatisicsRecord::SetMaxSpeed(car.speedKmh);
  }
}
