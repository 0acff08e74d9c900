#pragma once
// The background music: one looping piece for the menus (MusicUI, "Music_Menu") and one
// for the driving scenes (MusicScene, "Music_Drive"), on the music bus. Lives for the whole
// process (one instance; a second destroys itself). Each scene's MusicSetUp asks for its
// piece when the scene starts; the music plays on across scene loads until another piece
// is asked for.
//
// The music switch (GameData::GetMusicState) pauses the piece (it resumes where it
// paused) and starts it again; with music off, Play only makes the piece current. A piece
// that is replaced fades out over fadeSeconds instead of stopping dead.
#include <array>

#include "audio/SoundType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"

namespace engine {
class AudioSource;
}

class PlayMusicControl : public SingletonDontDestroy<PlayMusicControl> {
 public:
  engine::Ref<engine::AudioSource> musicScene, musicUI;
  engine::Ref<engine::AudioSource> musicCurrent;  // the source last asked for
  // Type to source, by type - 1 (null: that type has no music).
  std::array<engine::Ref<engine::AudioSource>, 2> map_Music;
  // 0..1: the menus' piece plays alone; the drive's sits under the car, the traffic and
  // the interface (about as loud as the player's engine at full throttle).
  float menuMusicVolume = 0.5f;
  float driveMusicVolume = 0.22f;
  float fadeSeconds = 0.6f;   // how long a replaced piece takes to fall silent

  // Stops the current piece, makes the piece of the type current and, with music on,
  // plays it from its start (asking for the playing piece again restarts it).
  void Play(MusicType musicType);
  // Play on the instance, when there is one.
  static void PlayIfPresent(MusicType musicType);

  void Update() override;

 protected:
  void InitAwake() override;
  void OnDestroyInstance() override;

 private:
  engine::AudioSource* MakeSource(const char* name, const char* clip, float volume);
  float VolumeOf(const engine::AudioSource& source) const;
  void OnChangeMusicState();
  void StartFadeOut(engine::AudioSource& source);
  engine::Ref<engine::AudioSource> fadingOut_;
  engine::Subscription onMusicState_;
};
