/*
 * Plays the splash for the player's car, at most once per hold-off.
 */
#include "audio/Sound_IntoSea.h"

#include "audio/PlaySoundControl.h"
#include "audio/SoundTrigger.h"

// Other colliders fail the layer test before they can start the hold-off.
void Sound_IntoSea::OnTriggerEnter(engine::Collider& other) {
  if (!SoundTrigger::IsPlayerCar(other) || !SoundTrigger::TakeTurn(lastSound_)) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_IntoSea);
}
