#pragma once
// Feeds one OpenAL source from a streamed clip: decodes the clip a piece at a time ahead
// of playback, wraps to the clip's loop start at its loop end without a gap, and holds only
// what is queued, never the whole clip. Two ways, picked by what OpenAL offers:
//   RingAudioStream    one looping buffer mapped into memory that the decoder writes
//                      behind the play position: nothing is allocated while it plays
//   QueuedAudioStream  a queue of a few buffers, refilled as they are played (OpenAL
//                      allocates a little for every buffer queued)
#include <AL/al.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/OggVorbisFile.h"

namespace engine {

class AudioClip;

class AudioStream {
 public:
  virtual ~AudioStream();
  // A ring when this OpenAL can map buffers and ring is asked for, else a queue.
  static std::unique_ptr<AudioStream> Create(bool ring = true);

  // Starts the source playing the clip from a frame; false (logged) when the file fails.
  virtual bool Begin(ALuint source, const AudioClip& clip, double cursor, bool loop) = 0;
  // Takes note of what was played and decodes more (once per frame, and before a render).
  virtual void Feed(ALuint source, bool loop) = 0;
  // The clip frame the source plays now (call after Feed).
  virtual double Position(ALuint source) const = 0;
  // True once every frame up to the clip's end has been played (not looping).
  virtual bool Ended(ALuint source) const = 0;
  // Stops the source and lets go of what it plays.
  virtual void End(ALuint source) = 0;

 protected:
  // Opens (or keeps) the clip's file and moves to a frame; false (logged) when it fails.
  bool OpenAt(const AudioClip& clip, double cursor);
  // Decodes up to maxFrames frames of the clip from where decoding stands, going on at the
  // loop start after the loop end when looping. Returns the frames read (0 at the clip's
  // end) and the clip frame of the first in clipStart.
  int Decode(std::int16_t* out, int maxFrames, bool loop, long long& clipStart);

  std::unique_ptr<OggVorbisFile> file_;
  std::filesystem::path path_;
  long long decodeAt_ = 0, loopStart_ = 0, loopEnd_ = 0, frames_ = 0;
  int channels_ = 1, frequency_ = 48000;
};

}  // namespace engine
