/*
 * Plays the configured sound on a press while the component is active and enabled.
 */
#include "audio/UIButtonSound.h"

#include "audio/PlaySoundControl.h"

void UIButtonSound::OnPress() {
  if (!isActiveAndEnabled()) return;
  PlaySoundControl::PlayIfPresent(soundType);
}
