/*
 * Forwards a reward's pop to the sound player while the component is active and enabled.
 */
#include "audio/Sound_UIRewardPop.h"

#include "audio/PlaySoundControl.h"

void Sound_UIRewardPop::OnStartPop() {
  if (!isActiveAndEnabled()) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_RewardPop);
}
