#pragma once
// The mix's volume controls: a master volume over two buses. Every source plays on one bus
// (AudioSource::bus): Music for the background music, Sound for everything else (car,
// interface, ambience). A source is heard at
//   source volume x bus volume x master volume x distance attenuation (3D sources).
// The game's music and sound switches stop or pause their sources; these volumes are the
// player's levels. All volumes are linear gains, 0..1 (clamped).
namespace engine {

enum class AudioBus { Sound = 0, Music = 1 };

class AudioMixer {
 public:
  static float masterVolume() { return master_; }
  static void SetMasterVolume(float volume);
  static float BusVolume(AudioBus bus) { return bus == AudioBus::Music ? music_ : sound_; }
  static void SetBusVolume(AudioBus bus, float volume);
  // The gain a bus applies with the master volume.
  static float BusGain(AudioBus bus) { return master_ * BusVolume(bus); }
  static void Reset();

 private:
  static inline float master_ = 1.f;
  static inline float music_ = 1.f;
  static inline float sound_ = 1.f;
};

}  // namespace engine
