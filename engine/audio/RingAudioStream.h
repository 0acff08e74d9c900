#pragma once
// A streamed clip through a ring: one OpenAL buffer of ringFrames, mapped into memory for
// good, that the source loops round and round. The decoder keeps aheadFrames of the clip
// written ahead of the play position, and what has been played is cleared to silence.
// So when the game stalls (a scene load) the source plays what was written, then
// silence, and the clip goes on where it was once frames come again, as a queue that ran
// dry would; and after the clip's end only silence follows. Nothing is allocated while it
// plays.
#include <array>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

class RingAudioStream final : public AudioStream {
 public:
  static constexpr int ringFrames = 1 << 18;   // 5.5 s at 48 kHz: a longer stall repeats a little
  static constexpr int aheadFrames = 1 << 15;  // 0.68 s written ahead of playback
  static constexpr int chunkFrames = 4096;     // decoded at a time

  // Whether this OpenAL maps buffers while they play.
  static bool Supported();
  RingAudioStream();
  ~RingAudioStream() override;

  bool Begin(ALuint source, const AudioClip& clip, double cursor, bool loop) override;
  void Feed(ALuint source, bool loop) override;
  double Position(ALuint source) const override;
  bool Ended(ALuint) const override { return dataEnd_ >= 0 && played_ >= dataEnd_; }
  void End(ALuint source) override;

 private:
  struct Chunk {
    long long ringStart = 0;  // frames written to the ring before it
    long long clipStart = 0;  // clip frame of its first sample
    int frames = 0;
  };
  bool MakeRing(int channels, int frequency);
  void FreeRing();
  void Track(ALuint source);
  bool WriteNext(bool loop);
  void WriteRing(const std::int16_t* samples, int frames);
  void ClearPlayed();

  ALuint ring_ = 0;
  std::int16_t* mapped_ = nullptr;
  int ringChannels_ = 0, ringFrequency_ = 0;
  std::vector<std::int16_t> scratch_;  // one chunk, stereo
  std::array<Chunk, 64> chunks_{};     // the chunks in the ring, newest at head_ - 1
  int head_ = 0;
  long long written_ = 0, played_ = 0, laps_ = 0, cleared_ = 0;
  int lastOffset_ = 0;
  long long dataEnd_ = -1;  // ring frame where the clip's samples end; -1 while more come
};

}  // namespace engine
