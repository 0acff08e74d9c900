/*
 * Asks the music player for the scene's piece unless that piece is already current and under way.
 */
#include "audio/MusicSetUp.h"

#include "audio/PlayMusicControl.h"
#include "engine/audio/AudioSource.h"

void MusicSetUp::Start() {
  PlayMusicControl* music = PlayMusicControl::Instance();
  if (!music) return;
  const int index = static_cast<int>(musicType) - 1;
  engine::AudioSource* wanted = index >= 0 && index < 2 ? music->map_Music[index].get() : nullptr;
  // A paused piece counts too: Play would stop it, and it would lose its place.
  if (wanted && music->musicCurrent.get() == wanted && (wanted->isPlaying() || wanted->isPaused())) return;
  music->Play(musicType);
}
