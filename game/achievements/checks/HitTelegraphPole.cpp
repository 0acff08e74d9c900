/*
 * Adds one to the telegraph pole record for each crash event of type StreetLight.
 */
#include "achievements/checks/HitTelegraphPole.h"

#include "achievements/AchievementStatisicsRecord.h"

void HitTelegraphPole::OnCrash(CrashType crashType, engine::vec3) {
  if (crashType == CrashType::StreetLight) AchievementStatisicsRecord::AddHitTelegraphPoleNum(1);
}
