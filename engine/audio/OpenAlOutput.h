#pragma once
// The mix's way out through OpenAL Soft: a fixed set of voices (OpenAL sources) that the
// audio system hands to the sources it wants heard. Two kinds:
//   device    the default sound card, mixed by OpenAL in real time
//   loopback  no card: the mix is rendered on request, exactly the samples of each
//             simulated frame (recording a run to a WAV file, tests)
// Distance attenuation is the audio system's (OpenAL only pans), so what a test reads from
// a source is what is heard. Held clips get one OpenAL buffer each, made on first play;
// streamed clips are fed through an AudioStream per voice.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/math/Mathf.h"

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace engine {

class AudioClip;
class AudioStream;

struct VoiceParams {
  float gain = 1.f;   // 0..1, everything applied
  float pitch = 1.f;  // playback rate
  bool spatial = false;
  vec3 position{0.f};  // world position (3D)
  bool loop = false;
};

class OpenAlOutput {
 public:
  // nullptr with the reason when there is no sound card.
  // ringStreams: stream through mapped rings where OpenAL can (see AudioStream).
  static std::unique_ptr<OpenAlOutput> OpenDevice(int voices, bool ringStreams, std::string& why);
  // Stereo float32 at the given rate; nullptr with the reason when OpenAL lacks loopback.
  static std::unique_ptr<OpenAlOutput> OpenLoopback(int frequency, int voices, bool ringStreams, std::string& why);
  ~OpenAlOutput();

  bool loopback() const { return loopback_; }
  int frequency() const { return frequency_; }
  int voiceCount() const { return static_cast<int>(slots_.size()); }

  void SetListener(const ListenerPose& pose);
  // Starts a voice playing the clip from a frame; false when it cannot play.
  bool Start(int slot, const std::shared_ptr<AudioClip>& clip, double cursor, const VoiceParams& params);
  void Update(int slot, const VoiceParams& params);
  void Stop(int slot);
  // Reads where a voice is in its clip (frames); false once it played to the clip's end.
  bool Poll(int slot, double& cursor);
  // Keeps every streaming voice's queue filled (once per frame, and before Render).
  void FeedStreams();
  // Loopback: renders frames of interleaved stereo into out.
  void Render(float* out, int frames);

 private:
  struct Slot {
    unsigned source = 0;
    std::shared_ptr<AudioClip> clip;  // held while it plays
    std::unique_ptr<AudioStream> stream;
    bool streaming = false;
    bool loop = false;
  };
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned buffer = 0;
  };
  OpenAlOutput() = default;
  bool CreateVoices(int voices, bool ringStreams);
  unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool loopback_ = false;
  int frequency_ = 48000;
  void (*render_)(ALCdevice*, void*, int) = nullptr;
  std::vector<Slot> slots_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
