/*
 * Attaches a check to the control's object when it wakes, and retires it once its feat is
 * recorded.
 */
#include "achievements/AchievementCheck.h"

#include "achievements/AchievementControl.h"
#include "achievements/AchievementDetectRecord.h"
#include "engine/core/GameObject.h"

void AchievementCheck::Awake() {
  AchievementControl* control = AchievementControl::Instance();
  thisControl = engine::Ref<AchievementControl>(control);
  if (control && transform().parent() != &control->transform()) transform().SetParent(&control->transform(), false);
  InitAwake();
}

void AchievementCheck::OnDestroy() { RemoveListeners(); }

void AchievementCheck::RecordAndLeave(AchievementDetectType detectType) {
  AchievementDetectRecord::RecordAchievement(detectType);
  // Subscriptions end before the check is handed back, so no later event reaches a check that is
  // being destroyed.
  RemoveListeners();
  if (AchievementControl* control = thisControl.get()) control->recycle(*this);
}
