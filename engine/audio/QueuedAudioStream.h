#pragma once
// A streamed clip through a queue of a few OpenAL buffers, refilled as they are played
// (for an OpenAL that cannot map buffers; see AudioStream).
#include <array>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

class QueuedAudioStream final : public AudioStream {
 public:
  static constexpr int bufferCount = 4;
  static constexpr int bufferFrames = 16384;  // per buffer: 0.34 s at 48 kHz, 1.37 s queued

  QueuedAudioStream();
  ~QueuedAudioStream() override;

  bool Begin(ALuint source, const AudioClip& clip, double cursor, bool loop) override;
  void Feed(ALuint source, bool loop) override;
  double Position(ALuint source) const override;
  bool Ended(ALuint source) const override { return decodedAll_ && queued_ == 0; }
  void End(ALuint source) override;

 private:
  struct Queued {
    ALuint buffer = 0;
    long long start = 0;  // clip frame of the buffer's first sample
  };
  bool FillAndQueue(ALuint source, ALuint buffer, bool loop);

  std::array<ALuint, bufferCount> buffers_{};
  std::array<Queued, bufferCount> queue_{};  // ring, oldest at head_
  int head_ = 0;
  int queued_ = 0;
  std::vector<std::int16_t> scratch_;
  bool decodedAll_ = false;
};

}  // namespace engine
