#pragma once
// A sound emitter on a game object. Set a clip and the parameters below, then Play. The
// audio system reads the parameters at the end of every frame, so changing volume or pitch
// every frame (engine layers) costs nothing extra.
//
// 2D sources (spatial false) are heard as they are, centred: interface sounds, music,
// stereo ambience. 3D sources (spatial true) are placed at their object's position, which
// they follow, panned around the listener and rolled off by distance between minDistance
// and maxDistance. A 3D source needs a mono clip; a stereo clip plays unpanned.
//
// Play on awake: when playOnAwake is set, the source starts with its clip at the end of
// the frame in which it was enabled (so its clip can be set right after AddComponent).
// Disabling or destroying the source stops it.
//
// When more sources play than the output has voices, those with the lowest priority (the
// highest number), then the quietest, are not heard; their playback still moves on.
#include <array>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

enum class AudioRolloff {
  Inverse,  // minDistance / distance, eased to reach silence at maxDistance
  Linear,   // straight from full volume at minDistance to silence at maxDistance
};

class AudioSource final : public Behaviour {
 public:
  static constexpr int maxOneShots = 4;  // at once per source; a fifth replaces the oldest

  float volume = 1.f;       // 0..1
  float pitch = 1.f;        // playback rate: 1 as recorded, 2 an octave up (0.01..8)
  bool loop = false;        // the main clip repeats its loop region
  bool playOnAwake = true;  // start with the clip when enabled (see above)
  bool spatial = false;     // 3D (true) or 2D (false)
  float minDistance = 1.f;  // metres: full volume within this distance (3D)
  float maxDistance = 500.f;  // metres: silent beyond this distance (3D)
  AudioRolloff rolloff = AudioRolloff::Inverse;
  int priority = 128;       // 0 (most important) .. 256
  AudioBus bus = AudioBus::Sound;
  bool mute = false;        // plays on, unheard

  const std::shared_ptr<AudioClip>& clip() const { return main_.clip; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // Plays the clip from its start (restarts it when it plays); nothing without a clip.
  void Play();
  void Stop();
  // A paused source is silent and keeps its place; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Plays a clip once over whatever plays, at volume x volumeScale; Stop ends it too.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

  bool isPlaying() const { return main_.playing(); }  // the main clip, not paused
  bool isPaused() const { return main_.active && main_.paused; }
  // The main clip or any one-shot plays.
  bool isSounding() const;
  // Position in the main clip, seconds; setting it moves playback there.
  float time() const;
  void SetTime(float seconds);
  // The gain the mixer applied to the main clip last frame (volume, bus, master, distance).
  float audibleVolume() const { return main_.gain; }
  // Distance attenuation at a distance in metres, 0..1 (1 for 2D sources).
  float DistanceGain(float distance) const;

  // --- for the audio system ---
  AudioVoice& mainVoice() { return main_; }
  std::array<AudioVoice, maxOneShots>& oneShotVoices() { return oneShots_; }
  // Consumed by the audio system at the frame's end: start the clip because the source
  // was enabled with playOnAwake.
  bool TakeAwakePlay();
  // Every enabled source, in the order they were enabled.
  static const std::vector<AudioSource*>& All();

  void OnEnable() override;
  void OnDisable() override;
  ~AudioSource() override;

 private:
  void Unregister();
  AudioVoice main_;
  std::array<AudioVoice, maxOneShots> oneShots_{};
  bool awakePlay_ = false;
  bool registered_ = false;
};

}  // namespace engine
