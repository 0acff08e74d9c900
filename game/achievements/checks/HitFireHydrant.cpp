/*
 * Adds one to the record for each crash event of type FireHydrant.
 */
#include "achievements/checks/HitFireHydrant.h"

#include "achievements/AchievementStatisicsRecord.h"

void HitFireHydrant::OnCrash(CrashType crashType, engine::vec3) {
  if (crashType == CrashType::FireHydrant) AchievementStatisicsRecord::AddHitFireHydrantNum(1);
}
