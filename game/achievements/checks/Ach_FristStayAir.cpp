/*
 * Samples the car every frame and records once it is airborne, upright and near the ground
 * together.
 */
#include "achievements/checks/Ach_FristStayAir.h"

#include "achievements/AchievementCarProbe.h"

void Ach_FristStayAir::Update() {
  AchievementCarSample car;
  if (AchievementCarProbe::Sample(car) && car.airborneUpright && car.nearGround) {
    RecordAndLeave(AchievementDetectType::FristStayAir);
  }
}
