#pragma once
// Feeds one OpenAL source from a streamed clip: a few buffers of decoded Ogg Vorbis kept
// queued ahead of playback, refilled as they are played, wrapping to the clip's loop start
// at its loop end without a gap. Only this queue is held in memory, never the whole clip.
#include <AL/al.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class OggVorbisFile;

class AudioStream {
 public:
  static constexpr int bufferCount = 4;
  static constexpr int bufferFrames = 16384;  // per buffer: 0.34 s at 48 kHz, 1.37 s queued

  AudioStream();
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Starts the source playing the clip from a frame; false (logged) when the file fails.
  bool Begin(ALuint source, const AudioClip& clip, double cursor, bool loop);
  // Takes back the played buffers and queues fresh ones (and restarts a starved source).
  void Feed(ALuint source, bool loop);
  // The clip frame the source plays now (call after Feed).
  double Position(ALuint source) const;
  // True once every frame up to the clip's end has been played (not looping).
  bool Ended(ALuint source) const;
  // Stops the source and takes its buffers back.
  void End(ALuint source);

 private:
  struct Queued {
    ALuint buffer = 0;
    long long start = 0;  // clip frame of the buffer's first sample
  };
  bool FillAndQueue(ALuint source, ALuint buffer, bool loop);
  void Unqueue(ALuint source, int count);

  std::unique_ptr<OggVorbisFile> file_;
  std::filesystem::path path_;
  std::array<ALuint, bufferCount> buffers_{};
  std::array<Queued, bufferCount> queue_{};  // ring, oldest at head_
  int head_ = 0;
  int queued_ = 0;
  std::vector<std::int16_t> scratch_;
  long long decodeAt_ = 0;  // next clip frame to decode
  long long loopStart_ = 0, loopEnd_ = 0, frames_ = 0;
  int channels_ = 1, frequency_ = 48000;
  bool decodedAll_ = false;
};

}  // namespace engine
