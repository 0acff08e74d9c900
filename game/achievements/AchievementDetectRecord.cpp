/*
 * Passes a feat to AchievementManage only while it is incomplete, so repeated reports are dropped.
 */
#include "achievements/AchievementDetectRecord.h"

#include "achievements/AchievementManage.h"

void AchievementDetectRecord::RecordAchievement(AchievementDetectType detectType) {
  if (!AchievementManage::CheckDetectCompleteState(detectType)) AchievementManage::RecordAchievementDetect(detectType);
}
