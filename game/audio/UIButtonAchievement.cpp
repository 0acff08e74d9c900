/*
 * Asks for the achievement's state at the moment of the press, so the click stops once the state
 * is no longer Unreceived.
 */
#include "audio/UIButtonAchievement.h"

#include "achievements/AchievementManage.h"
#include "achievements/AchievementState.h"
#include "audio/PlaySoundControl.h"

void UIButtonAchievement::OnPress() {
  if (!isActiveAndEnabled()) return;
  if (AchievementManage::GetAchievementState(achievementID) != AchievementState::Unreceived) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_Button);
}
