/*
 * Chimes for the player's car, at most once per hold-off.
 */
#include "audio/Sound_CheckPointTrigger.h"

#include "audio/PlaySoundControl.h"
#include "audio/SoundTrigger.h"

void Sound_CheckPointTrigger::OnTriggerEnter(engine::Collider& other) {
  // The layer test comes first so that other cars cannot use up the hold-off.
  if (!SoundTrigger::IsPlayerCar(other) || !SoundTrigger::TakeTurn(lastSound_)) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_CheckPoint);
}
