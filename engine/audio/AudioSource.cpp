/*
 * Holds what a source plays: one main voice and a fixed set of one-shot voices. The playback
 * methods only change the state of these voices; the audio system walks the list behind All, makes
 * them sound and moves their cursors. A source is in that list from OnEnable until it is disabled
 * or destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<AudioSource*>& Registry() {
  static std::vector<AudioSource*> sources;
  return sources;
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::All() { return Registry(); }

void AudioSource::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
  awakePlay_ = true;
}

void AudioSource::OnDisable() {
  Stop();
  Unregister();
}

AudioSource::~AudioSource() { Unregister(); }

void AudioSource::Unregister() {
  // The system keeps raw pointers to this source's voices in its slots, so they must be dropped
  // before the object goes, whether or not it is registered.
  if (AudioSystem* system = AudioSystem::Instance()) system->Forget(*this);
  if (!registered_) return;
  std::erase(Registry(), this);
  registered_ = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its playback untouched.
  if (clip == main_.clip) return;
  main_.End();
  main_.clip = std::move(clip);
  main_.cursor = 0.0;
}

void AudioSource::Play() {
  awakePlay_ = false;
  if (!main_.clip) return;
  main_.Begin(main_.clip, loop, 1.f);
}

void AudioSource::Stop() {
  awakePlay_ = false;
  main_.End();
  main_.cursor = 0.0;
  for (auto& v : oneShots_) v.End();
}

void AudioSource::Pause() {
  if (main_.active) main_.paused = true;
}

void AudioSource::UnPause() {
  if (main_.active && main_.paused) {
    main_.paused = false;
    // The output may still hold this voice if it was paused within the same frame; restart makes
    // the system start it from the cursor instead of merely updating it.
    main_.restart = true;
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  AudioVoice* slot = &oneShots_[0];
  for (auto& v : oneShots_) {
    if (!v.active) {
      slot = &v;
      break;
    }
    // With all voices busy at cursors 900, 4000, 100 and 2000, the second is replaced.
    if (v.cursor > slot->cursor) slot = &v;  // else the one furthest along
  }
  slot->Begin(std::move(clip), false, std::max(volumeScale, 0.f));
}

bool AudioSource::isSounding() const {
  if (main_.playing()) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const AudioVoice& v) { return v.playing(); });
}

float AudioSource::time() const {
  if (!main_.clip || main_.clip->frequency() <= 0) return 0.f;
  return static_cast<float>(main_.cursor / main_.clip->frequency());
}

void AudioSource::SetTime(float seconds) {
  if (!main_.clip) return;
  const double frames = std::max(0.0, static_cast<double>(seconds) * main_.clip->frequency());
  // Stops at the last frame: 2 s into a clip of 48000 frames at 48000 Hz gives 47999. The inner
  // max keeps an empty clip at 0.
  main_.cursor = std::min(frames, static_cast<double>(std::max<long long>(main_.clip->frames() - 1, 0)));
  main_.restart = true;
}

float AudioSource::DistanceGain(float distance) const {
  if (!spatial || distance <= minDistance) return 1.f;
  // Also covers an empty range between the distances, which would make the divisions below divide
  // by zero.
  if (distance >= maxDistance || maxDistance <= minDistance) return 0.f;
  if (rolloff == AudioRolloff::Linear) return 1.f - (distance - minDistance) / (maxDistance - minDistance);
  const float atMax = minDistance / maxDistance;
  // Shifted and rescaled so that the curve is 1 at minDistance and exactly 0 at maxDistance. With
  // 1 and 5, a distance of 2 gives (0.5 - 0.2) / 0.8 = 0.375.
  return (minDistance / distance - atMax) / (1.f - atMax);
}

bool AudioSource::TakeAwakePlay() {
  const bool play = awakePlay_ && playOnAwake;
  // Cleared even when playOnAwake is off, so turning it on later does not start the clip.
  awakePlay_ = false;
  return play;
}

}  // namespace engine
