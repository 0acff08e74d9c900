/*
 * Clamps and stores the shared volumes; sources follow them when the audio system next works out
 * their gains.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

void AudioMixer::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.f, 1.f); }

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
  (bus == AudioBus::Music ? music_ : sound_) = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::Reset() { master_ = music_ = sound_ = 1.f; }

}  // namespace engine
