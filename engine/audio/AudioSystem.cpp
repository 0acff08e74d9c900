/*
 * Runs the mix each frame: it works out the gain of every voice, gives the output's slots to the
 * foremost audible ones and moves the others on by elapsed time. A voice and its slot refer to
 * each other through outputSlot and slotOwners_, and the two must change together. A device plays
 * on its own, so its positions are read before slots are assigned; a loopback output is rendered
 * after that and then read. With no output, time alone moves playback, so sounds still end and
 * loops still wrap.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
AudioSystem* g_instance = nullptr;

float ClampedPitch(const AudioSource& s) { return std::clamp(s.pitch, 0.01f, 8.f); }

// Moves a cursor on by frames; false when a clip that does not loop has ended.
bool AdvanceCursor(AudioVoice& v, double frames) {
  const AudioClip& clip = *v.clip;
  v.cursor += frames;
  // A looping voice turns back at its loop end, which may lie before the end of the clip.
  if (v.cursor < static_cast<double>(v.loop ? clip.loopEnd() : clip.frames())) return true;
  if (!v.loop) return false;
  const double start = static_cast<double>(clip.loopStart());
  const double length = static_cast<double>(clip.loopEnd() - clip.loopStart());
  // Keeps the overshoot and copes with steps longer than the region: with a loop of 1000..5000,
  // cursor 5300 becomes 1000 + fmod(4300, 4000) = 1300.
  v.cursor = start + std::fmod(v.cursor - start, length);
  return true;
}
}  // namespace

std::shared_ptr<AudioSystem> AudioSystem::Create(const AudioSystemSettings& settings) {
  return std::shared_ptr<AudioSystem>(new AudioSystem(settings));
}

AudioSystem::AudioSystem(const AudioSystemSettings& settings)
    : output_(settings.output), frequency_(settings.frequency), voices_(std::max(settings.voices, 1)) {
  RegisterAudioScript();
  std::string why;
  if (output_ == AudioOutputKind::Device) out_ = OpenAlOutput::OpenDevice(voices_, settings.ringStreams, why);
  if (output_ == AudioOutputKind::Loopback) out_ = OpenAlOutput::OpenLoopback(frequency_, voices_, settings.ringStreams, why);
  // A failed opening is not fatal; from here on the system behaves as if no output had been asked
  // for.
  if (output_ != AudioOutputKind::None && !out_) {
    Debug::LogWarning("AudioSystem: no sound output (" + why + "); the game runs silently");
    output_ = AudioOutputKind::None;
  }
  // The output's own rate counts from now on, because RenderFrame turns seconds into frames with
  // it and the recording is created with it.
  if (out_) frequency_ = out_->frequency();
  slotOwners_.assign(static_cast<size_t>(out_ ? out_->voiceCount() : 0), nullptr);
  candidates_.reserve(256);
  g_instance = this;
}

AudioSystem::~AudioSystem() {
  StopRecording();
  // Sources can outlive the system, so their voices forget slot numbers that mean nothing to a
  // later one.
  for (AudioSource* s : AudioSource::All()) {
    s->mainVoice().outputSlot = -1;
    for (auto& v : s->oneShotVoices()) v.outputSlot = -1;
  }
  out_.reset();
  // A newer system may have taken this place already and must keep it.
  if (g_instance == this) g_instance = nullptr;
}

AudioSystem* AudioSystem::Instance() { return g_instance; }

void AudioSystem::EndFrame() { Mix(Time::unscaledDeltaTime()); }

void AudioSystem::Mix(double seconds) {
  if (out_ && !out_->loopback()) PollHeard();  // what the card played since the last frame
  // Fills candidates_, from which AssignOutputs works, so the order of these two matters.
  SyncVoices();
  AssignOutputs();
  if (out_ && out_->loopback()) {
    RenderFrame(seconds);
    PollHeard();
  }
  // Comes after the slots are settled, because holding a slot decides which voices are skipped.
  AdvanceUnheard(seconds);
}

void AudioSystem::SyncVoices() {
  const ListenerPose listener = AudioListener::CurrentPose();
  if (out_) out_->SetListener(listener);
  candidates_.clear();
  for (AudioSource* source : AudioSource::All()) {
    // Done before the voices are gathered, so a source that starts on awake is heard in this same
    // mix.
    if (source->TakeAwakePlay()) source->Play();
    source->mainVoice().loop = source->loop;
    // The base gain for the main voice and the one-shots alike: volume 0.5, bus 0.8 and master 0.5
    // give 0.2, and a distance gain of 0.375 makes it 0.075.
    float gain = source->mute ? 0.f : source->volume * AudioMixer::BusGain(source->bus);
    if (source->spatial) gain *= source->DistanceGain(glm::length(source->transform().position() - listener.position));
    GatherVoice(*source, source->mainVoice(), gain);
    for (auto& v : source->oneShotVoices()) GatherVoice(*source, v, gain);
  }
}

void AudioSystem::GatherVoice(AudioSource& source, AudioVoice& voice, float baseGain) {
  voice.gain = std::clamp(baseGain * voice.volumeScale, 0.f, 1.f);
  // A playing voice is listed even at gain 0; AssignOutputs then clears its restart flag without
  // starting it.
  if (voice.playing()) candidates_.push_back({&source, &voice, voice.gain});
}

// Finds the voices by comparing pointers in the slots. Without an output there are no slots, so
// out_ is not touched.
void AudioSystem::Forget(AudioSource& source) {
  for (size_t slot = 0; slot < slotOwners_.size(); ++slot) {
    AudioVoice* owner = slotOwners_[slot];
    if (!owner) continue;
    bool mine = owner == &source.mainVoice();
    for (auto& v : source.oneShotVoices()) mine = mine || owner == &v;
    if (!mine) continue;
    out_->Stop(static_cast<int>(slot));
    owner->outputSlot = -1;
    slotOwners_[slot] = nullptr;
  }
}

// Both directions must agree: a slot number left in a voice does not count once the slot belongs
// to another.
bool AudioSystem::Holds(const AudioVoice& voice) const {
  return voice.outputSlot >= 0 && voice.outputSlot < static_cast<int>(slotOwners_.size()) &&
         slotOwners_[voice.outputSlot] == &voice;
}

void AudioSystem::ReleaseSlot(int slot, bool keepCursor) {
  AudioVoice* owner = slotOwners_[slot];
  if (owner && keepCursor) {
    double cursor = owner->cursor;
    // The position has to be read before Stop, so that a paused or displaced voice can go on from
    // where it was heard.
    if (out_->Poll(slot, cursor)) owner->cursor = cursor;
  }
  out_->Stop(slot);
  if (owner) owner->outputSlot = -1;
  slotOwners_[slot] = nullptr;
}

void AudioSystem::AssignOutputs() {
  heard_ = 0;
  if (!out_) {
    for (auto& c : candidates_) c.voice->restart = false;
    return;
  }
  // Most important first, then loudest; the output's voices go to the head of the list.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    if (a.source->priority != b.source->priority) return a.source->priority < b.source->priority;
    return a.gain > b.gain;
  });
  // With 40 candidates and 32 slots, the first 32 of the sorted list may sound.
  const size_t wanted = std::min(candidates_.size(), slotOwners_.size());
  // Voices that stopped, paused or lost their place give their slots back.
  for (size_t slot = 0; slot < slotOwners_.size(); ++slot) {
    AudioVoice* owner = slotOwners_[slot];
    if (!owner) continue;
    auto it = std::find_if(candidates_.begin(), candidates_.begin() + static_cast<long>(wanted),
                           [owner](const Candidate& c) { return c.voice == owner && c.gain > 0.f; });
    // A stopped voice is no longer active and keeps the cursor its source gave it; one that is
    // still active takes over the position reached in the output.
    if (it == candidates_.begin() + static_cast<long>(wanted)) ReleaseSlot(static_cast<int>(slot), owner->active);
  }
  // Only moves forward, so finding places for all new voices takes a single pass over the slots.
  size_t freeSlot = 0;
  for (size_t i = 0; i < wanted; ++i) {
    Candidate& c = candidates_[i];
    AudioVoice& v = *c.voice;
    // A silent voice takes no slot; AdvanceUnheard moves it on, so it comes in at the right place
    // when it becomes audible.
    if (c.gain <= 0.f) {
      v.restart = false;
      continue;
    }
    VoiceParams params{c.gain, ClampedPitch(*c.source), c.source->spatial, c.source->transform().position(), v.loop};
    ++heard_;
    // A voice that already sounds only gets new parameters. With restart set it goes through Start
    // again, in the slot it holds and from its cursor.
    if (Holds(v) && !v.restart) {
      out_->Update(v.outputSlot, params);
      continue;
    }
    if (!Holds(v)) {
      while (freeSlot < slotOwners_.size() && slotOwners_[freeSlot]) ++freeSlot;
      if (freeSlot == slotOwners_.size()) break;
      v.outputSlot = static_cast<int>(freeSlot);
      slotOwners_[freeSlot] = &v;
    }
    v.restart = false;
    if (!out_->Start(v.outputSlot, v.clip, v.cursor, params)) {
      slotOwners_[v.outputSlot] = nullptr;
      v.outputSlot = -1;
      // Ended so that a clip that cannot start is not tried again every frame.
      v.End();
    }
  }
  // Nothing is sounding for these voices, and a later Start begins at the cursor anyway, so a
  // pending restart has no more to say.
  for (size_t i = wanted; i < candidates_.size(); ++i) candidates_[i].voice->restart = false;
}

void AudioSystem::PollHeard() {
  for (size_t slot = 0; slot < slotOwners_.size(); ++slot) {
    AudioVoice* owner = slotOwners_[slot];
    if (!owner) continue;
    double cursor = owner->cursor;
    // Poll returning false is taken as the end of the voice: its slot is freed and its cursor goes
    // back to the start.
    if (out_->Poll(static_cast<int>(slot), cursor)) {
      owner->cursor = cursor;
      continue;
    }
    ReleaseSlot(static_cast<int>(slot), false);
    owner->End();
    owner->cursor = 0.0;
  }
}

void AudioSystem::AdvanceUnheard(double seconds) {
  for (AudioSource* source : AudioSource::All()) {
    // Seconds of clip time to move: pitch 2 over 1/60 s advances a 48000 Hz clip by 1600 frames.
    const double rate = ClampedPitch(*source) * seconds;
    auto advance = [&](AudioVoice& v) {
      // Voices in a slot get their cursor from the output; moving them here too would count the
      // time twice.
      if (!v.playing() || Holds(v)) return;
      if (!AdvanceCursor(v, rate * v.clip->frequency())) {
        v.End();
        v.cursor = 0.0;
      }
    };
    advance(source->mainVoice());
    for (auto& v : source->oneShotVoices()) advance(v);
  }
}

void AudioSystem::RenderFrame(double seconds) {
  const double exact = seconds * frequency_ + fractionCarry_;
  const int frames = static_cast<int>(std::floor(exact));
  // The part of a frame left over goes into the next call, so rounding does not add up: at 44100
  // Hz, steps of 0.016 s are 705.6 frames and render 705, then 706.
  fractionCarry_ = exact - frames;
  if (frames <= 0) return;
  // Two samples per frame, for stereo. The buffer only grows, so steady frame times allocate
  // nothing here.
  if (scratch_.size() < static_cast<size_t>(frames) * 2) scratch_.resize(static_cast<size_t>(frames) * 2);
  out_->Render(scratch_.data(), frames);
  if (captureMemory_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.begin() + frames * 2);
  // A failed write drops the writer but not the sound, which plays on.
  if (wav_ && !wav_->Write(scratch_.data(), frames * 2)) {
    Debug::LogError("AudioSystem: writing the recorded mix failed; the recording stops");
    wav_.reset();
  }
}

// Renders on with the voices and parameters of the last Mix, since slots are not assigned here.
// Short steps let ended voices be noticed along the way.
void AudioSystem::RenderSeconds(double seconds) {
  const double step = 1.0 / 60.0;
  // The small margin keeps rounding from adding a tiny extra step: 0.05 s takes three steps, not
  // four.
  for (double done = 0.0; done + 1e-9 < seconds; done += step) {
    const double s = std::min(step, seconds - done);
    if (out_ && out_->loopback()) {
      RenderFrame(s);
      PollHeard();
    }
    AdvanceUnheard(s);
  }
}

bool AudioSystem::RecordToFile(const std::filesystem::path& file) {
  if (!out_ || !out_->loopback()) {
    Debug::LogError("AudioSystem: recording needs the loopback output; " + file.string() + " is not written");
    return false;
  }
  // Two channels at the output's rate, matching the samples RenderFrame writes.
  wav_ = WavWriter::Create(file, 2, frequency_);
  if (!wav_) Debug::LogError("AudioSystem: cannot create " + file.string() + "; the mix is not recorded");
  return wav_ != nullptr;
}

void AudioSystem::StopRecording() {
  if (!wav_) return;
  if (!wav_->Close()) Debug::LogError("AudioSystem: the recorded mix could not be finished");
  wav_.reset();
}

Json AudioSystem::Report() {
  const AudioSource* music = nullptr;
  Json playing = Json::array();
  for (AudioSource* s : AudioSource::All()) {
    if (!s->isSounding()) continue;
    playing.push_back(s->gameObject().name());
    // The first enabled source whose main clip plays on the music bus; a source with only a
    // one-shot there appears under playing alone.
    if (!music && s->bus == AudioBus::Music && s->isPlaying()) music = s;
  }
  Json report = Json::object();
  report["music"] = music ? Json(music->clip()->name()) : Json(nullptr);
  report["playing"] = std::move(playing);
  return report;
}

}  // namespace engine
