/*
 * Chooses between the win and fail sounds at every enable; without a sound player nothing is
 * played.
 */
#include "audio/Sound_UISuccessOrFail.h"

#include "audio/PlaySoundControl.h"

void Sound_UISuccessOrFail::OnEnable() {
  PlaySoundControl* control = PlaySoundControl::Instance();
  if (!control) return;
  control->Play(control->LastSmallGameWon() ? SoundType::UI_Success : SoundType::UI_Fail);
}
