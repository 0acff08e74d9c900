/*
 * Plays the pick-up sound and latches it in isHited.
 */
#include "audio/Sound_GetItem.h"

#include "audio/PlaySoundControl.h"
#include "audio/SoundTrigger.h"
#include "boxes/TreasureBoxManage.h"

void Sound_GetItem::OnTriggerEnter(engine::Collider& other) {
  if (isHited || TreasureBoxManage::IsFullMyreasureBox() || !SoundTrigger::IsPlayerCar(other)) return;
  // Set only once all tests pass, so a visit with a full inventory does not use up the sound.
  isHited = true;
  PlaySoundControl::PlayIfPresent(SoundType::UI_GetItem);
}
