/*
 * Compares the active scene's name with the two zones and records a visit that is still open. A
 * scene that is neither records nothing.
 */
#include "achievements/checks/Ach_FristEnterNewZone.h"

#include "achievements/AchievementControl.h"
#include "achievements/AchievementDetectRecord.h"
#include "engine/core/Scene.h"
#include "frame/NameTables.h"

void Ach_FristEnterNewZone::InitCheck() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  if (scene == SceneLoadingManage::Seaport && !AchievementManage::CheckDetectCompleteState(AchievementDetectType::FirstEnterSeaport)) {
    AchievementDetectRecord::RecordAchievement(AchievementDetectType::FirstEnterSeaport);
  } else if (scene == SceneLoadingManage::Mountain &&
             !AchievementManage::CheckDetectCompleteState(AchievementDetectType::FirstEnterMountain)) {
    AchievementDetectRecord::RecordAchievement(AchievementDetectType::FirstEnterMountain);
  }
  // Asked after the recording above, so the visit that completes the pair also retires the check
  // in the same call. With one zone still open the check stays.
  if (AchievementManage::CheckDetectCompleteState(AchievementDetectType::FirstEnterSeaport) &&
      AchievementManage::CheckDetectCompleteState(AchievementDetectType::FirstEnterMountain) && thisControl) {
    thisControl->recycle(*this);
  }
}
