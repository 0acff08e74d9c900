/*
 * Answers a slot button's press by looking up the slot's grade in the box inventory and clicking
 * unless it is None.
 */
#include "audio/Sound_UIButtonTreasureBoxSelect.h"

#include "audio/PlaySoundControl.h"
#include "boxes/TreasureBoxManage.h"

void Sound_UIButtonTreasureBoxSelect::OnPress() {
  if (!isActiveAndEnabled()) return;
  // Tested before the lookup, since slot n reads entry n - 1 and slot 0 would read entry -1.
  if (treasureBoxIndex < 1 || treasureBoxIndex > TreasureBoxManage::Length) return;
  const auto grade = static_cast<TreasureBoxGrade>(TreasureBoxManage::m_treasureBoxGrades[treasureBoxIndex - 1]);
  if (grade == TreasureBoxGrade::None) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_Button);
}
