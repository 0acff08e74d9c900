/*
 * Start launches a coroutine that waits for the end of the frame before calling InitCheck.
 */
#include "achievements/AchievementSetting.h"

#include "achievements/AchievementControl.h"

void AchievementSetting::Start() { StartCoroutine("BindChecks", BindChecks()); }

engine::Coroutine AchievementSetting::BindChecks() {
  co_await engine::EndOfFrame{};
  AchievementControl::Instance()->InitCheck();
}
