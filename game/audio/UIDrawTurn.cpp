/*
 * Requests one tick per wheel step while the component is active and enabled.
 */
#include "audio/UIDrawTurn.h"

#include "audio/PlaySoundControl.h"

void UIDrawTurn::OnDrawTurn() {
  if (!isActiveAndEnabled()) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_DrawTurn);
}
