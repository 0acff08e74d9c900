#pragma once
// The audio system (an EngineSystem): at the end of every frame it reads every enabled
// AudioSource, works out what is heard, and moves playback on by the frame's length.
//
// Outputs (AudioOutputKind):
//   None      no sound device is opened; sources still play, their cursors move by the
//             frame's unscaled length, one-shots end when their clip does, so headless
//             runs and tests see exactly what plays
//   Device    the default sound card in real time; without one, the system logs one line
//             and runs as None (the game runs silently)
//   Loopback  no card: the mix of each frame is rendered right after the frame, exactly
//             frameSeconds x frequency samples (carrying fractions), into an in-memory
//             capture (tests) and/or a WAV file (--record-audio)
// Playback follows the unscaled clock: pausing the game (time scale 0) does not pause
// sounds; the game pauses the sources it wants paused.
//
// How the game uses it:
//   - add one AudioSystem at start-up (the program picks the output);
//   - put AudioSources on game objects: 3D (spatial) for things in the world (car layers,
//     crashes, sprays), 2D for interface sounds and music; music plays on AudioBus::Music;
//   - take clips by name from AudioClips (see AudioClips.h for the game's clips);
//   - put an AudioListener on the driving camera (else the main camera hears).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Json.h"

namespace engine {

class AudioSource;
class OpenAlOutput;
class WavWriter;
struct AudioVoice;

enum class AudioOutputKind { None, Device, Loopback };

struct AudioSystemSettings {
  AudioOutputKind output = AudioOutputKind::None;
  int frequency = 48000;  // Hz, loopback rendering
  int voices = 48;        // sounds heard at once
  bool ringStreams = true;  // stream through mapped rings where OpenAL can (else queues)
};

class AudioSystem final : public EngineSystem {
 public:
  static std::shared_ptr<AudioSystem> Create(const AudioSystemSettings& settings);
  static std::shared_ptr<AudioSystem> Create(AudioOutputKind output) { return Create(AudioSystemSettings{output}); }
  ~AudioSystem() override;
  // The audio system added to the App (nullptr when none).
  static AudioSystem* Instance();

  void EndFrame() override;
  // The frame's work for a frame of that many seconds: read the sources, hand out the
  // output's voices, render (loopback) and move playback on. EndFrame calls it with the
  // frame's unscaled length; benchmarks call it alone.
  void Mix(double seconds);

  AudioOutputKind output() const { return output_; }
  bool hasDevice() const { return out_ != nullptr; }
  int frequency() const { return frequency_; }
  int voiceCount() const { return voices_; }
  // Voices sent to the output last frame (sources heard).
  int voicesHeard() const { return heard_; }

  // --- loopback capture ---
  // Keeps every rendered frame in memory (interleaved stereo float).
  void SetCaptureToMemory(bool on) { captureMemory_ = on; }
  const std::vector<float>& captured() const { return captured_; }
  void ClearCapture() { captured_.clear(); }
  // Writes the mix to a 16-bit stereo WAV file until the system goes or StopRecording;
  // false (logged) when the file cannot be written or the output is not loopback.
  bool RecordToFile(const std::filesystem::path& file);
  void StopRecording();
  // Renders seconds of the mix as if frames passed with nothing changed (tests, tails).
  void RenderSeconds(double seconds);

  // What plays: {"music": clip name or null, "playing": [names of sounding sources]}.
  static Json Report();
  // A source going away gives back the output voices it holds (AudioSource calls it).
  void Forget(AudioSource& source);

 private:
  explicit AudioSystem(const AudioSystemSettings& settings);
  void SyncVoices();
  void GatherVoice(AudioSource& source, AudioVoice& voice, float baseGain);
  void AssignOutputs();
  void RenderFrame(double seconds);
  void AdvanceUnheard(double seconds);
  void PollHeard();
  bool Holds(const AudioVoice& voice) const;
  void ReleaseSlot(int slot, bool keepCursor);

  AudioOutputKind output_;
  std::unique_ptr<OpenAlOutput> out_;
  int frequency_;
  int voices_;
  int heard_ = 0;
  double fractionCarry_ = 0.0;  // loopback: part of a sample owed to the next frame
  struct Candidate {
    AudioSource* source;
    AudioVoice* voice;
    float gain;
  };
  std::vector<Candidate> candidates_;  // reused every frame
  std::vector<AudioVoice*> slotOwners_;  // output slot -> voice playing there
  std::vector<float> scratch_;
  bool captureMemory_ = false;
  std::vector<float> captured_;
  std::unique_ptr<WavWriter> wav_;
};

}  // namespace engine
