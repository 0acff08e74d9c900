/*
 * Clicks when the opening slot is filled and its remaining time, asked for at the press, has run
 * out.
 */
#include "audio/UIButtonTreasureBoxOpen.h"

#include "audio/PlaySoundControl.h"
#include "boxes/TreasureBoxManage.h"

void UIButtonTreasureBoxOpen::OnPress() {
  if (!isActiveAndEnabled()) return;
  // The slot is tested first because a time query on an empty slot can set the ready flag.
  if (!TreasureBoxManage::HasCurrentTreasureBox() || TreasureBoxManage::GetTreasureBoxRemainTime() > 0) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_Button);
}
