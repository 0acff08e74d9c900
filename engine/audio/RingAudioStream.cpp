/*
 * Plays a clip by decoding it into a mapped buffer that the source loops over. written_, played_
 * and cleared_ count frames since Begin and do not wrap; their remainder by ringFrames gives the
 * place in the buffer. Begin fills the ring before it starts the source; after that Feed has to be
 * called regularly to read the play offset, silence what was heard and decode more. Position and
 * Ended answer from the counters as the last Feed left them.
 */
#include "engine/audio/RingAudioStream.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {
// AL_SOFT_map_buffer (an extension of OpenAL Soft).
constexpr unsigned kMapWrite = 0x02, kMapPersistent = 0x04;
using BufferStorage = void(AL_APIENTRY*)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei, unsigned);
using MapBuffer = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, unsigned);
using UnmapBuffer = void(AL_APIENTRY*)(ALuint);
using FlushBuffer = void(AL_APIENTRY*)(ALuint, ALsizei, ALsizei);
struct Mapping {
  BufferStorage storage = reinterpret_cast<BufferStorage>(alGetProcAddress("alBufferStorageSOFT"));
  MapBuffer map = reinterpret_cast<MapBuffer>(alGetProcAddress("alMapBufferSOFT"));
  UnmapBuffer unmap = reinterpret_cast<UnmapBuffer>(alGetProcAddress("alUnmapBufferSOFT"));
  FlushBuffer flush = reinterpret_cast<FlushBuffer>(alGetProcAddress("alFlushMappedBufferSOFT"));
};
// The extension's functions are looked up once, at the first call, and shared by all streams.
const Mapping& Map() {
  static const Mapping mapping;
  return mapping;
}
}  // namespace

bool RingAudioStream::Supported() {
  const Mapping& m = Map();
  return m.storage && m.map && m.unmap && m.flush;
}

RingAudioStream::RingAudioStream() {
  alGenBuffers(1, &ring_);
  scratch_.assign(static_cast<size_t>(chunkFrames) * 2, 0);
}

// OpenAL refuses to delete a buffer still attached to a source, so End has to come before this.
RingAudioStream::~RingAudioStream() {
  FreeRing();
  alDeleteBuffers(1, &ring_);
}

void RingAudioStream::FreeRing() {
  if (mapped_) Map().unmap(ring_);
  mapped_ = nullptr;
  ringChannels_ = 0;
}

bool RingAudioStream::MakeRing(int channels, int frequency) {
  if (mapped_ && channels == ringChannels_ && frequency == ringFrequency_) {
    std::memset(mapped_, 0, static_cast<size_t>(ringFrames) * channels * 2);
    return true;
  }
  FreeRing();
  // Drops any older error, so that the check below tells only of the storage and map calls.
  alGetError();
  const std::vector<std::int16_t> silence(static_cast<size_t>(ringFrames) * channels, 0);
  const ALsizei bytes = static_cast<ALsizei>(silence.size() * 2);
  Map().storage(ring_, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, silence.data(), bytes, frequency,
                kMapWrite | kMapPersistent);
  mapped_ = static_cast<std::int16_t*>(Map().map(ring_, 0, bytes, kMapWrite | kMapPersistent));
  if (alGetError() != AL_NO_ERROR || !mapped_) {
    mapped_ = nullptr;
    return false;
  }
  ringChannels_ = channels;
  ringFrequency_ = frequency;
  return true;
}

bool RingAudioStream::Begin(ALuint source, const AudioClip& clip, double cursor, bool loop) {
  // Detaches the ring first, since OpenAL does not replace the storage of a buffer in use, and
  // resets the counters.
  End(source);
  if (!OpenAt(clip, cursor)) return false;
  if (!MakeRing(channels_, frequency_)) {
    Debug::LogError("AudioStream: OpenAL would not map a buffer for \"" + clip.name() + "\"; it stays silent");
    return false;
  }
  while (WriteNext(loop)) {
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(ring_));
  // The source loops over the ring even for a clip that plays once; loop steers only the decoder.
  alSourcei(source, AL_LOOPING, AL_TRUE);
  alSourcePlay(source);
  return true;
}

void RingAudioStream::WriteRing(const std::int16_t* samples, int frames) {
  while (frames > 0) {
    const int at = static_cast<int>(written_ % ringFrames);
    // Stops at the ring's end and goes on at its start: 4096 frames at place 260000 go in as 2144,
    // then 1952 at place 0.
    const int n = std::min(frames, ringFrames - at);
    std::memcpy(mapped_ + static_cast<size_t>(at) * ringChannels_, samples, static_cast<size_t>(n) * ringChannels_ * 2);
    Map().flush(ring_, at * ringChannels_ * 2, n * ringChannels_ * 2);
    samples += static_cast<size_t>(n) * ringChannels_;
    frames -= n;
    written_ += n;
  }
}

// Silence where the source has played, so that a stall plays silence, not old frames.
void RingAudioStream::ClearPlayed() {
  // One lap covers the whole ring, so there is never more than ringFrames to clear.
  cleared_ = std::max(cleared_, played_ - ringFrames);
  while (cleared_ < played_) {
    const int at = static_cast<int>(cleared_ % ringFrames);
    const int n = static_cast<int>(std::min<long long>(played_ - cleared_, ringFrames - at));
    std::memset(mapped_ + static_cast<size_t>(at) * ringChannels_, 0, static_cast<size_t>(n) * ringChannels_ * 2);
    Map().flush(ring_, at * ringChannels_ * 2, n * ringChannels_ * 2);
    cleared_ += n;
  }
}

// Decodes the next chunk into the ring; false when enough is written ahead or the clip
// has ended (the ring is silent beyond what was written).
bool RingAudioStream::WriteNext(bool loop) {
  // With 30000 frames still unplayed, 2768 are decoded rather than a full chunk, which keeps the
  // lead at aheadFrames.
  const int room = static_cast<int>(std::min<long long>(chunkFrames, aheadFrames - (written_ - played_)));
  if (room <= 0 || dataEnd_ >= 0) return false;
  long long clipStart = 0;
  const int got = Decode(scratch_.data(), room, loop, clipStart);
  if (got > 0) {
    // Recorded before WriteRing, which moves written_ past this chunk.
    chunks_[head_] = {written_, clipStart, got};
    head_ = (head_ + 1) % static_cast<int>(chunks_.size());
    WriteRing(scratch_.data(), got);
    return true;
  }
  if (loop && decodeAt_ < frames_) return true;  // at the loop end: the next call wraps
  dataEnd_ = written_;
  return false;
}

void RingAudioStream::Track(ALuint source) {
  ALint offset = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
  // An offset that went back means a new lap: from 262000 to 500 with laps_ at 1 gives laps_ 2 and
  // played_ 524788. Two wraps between calls would count as one.
  if (offset < lastOffset_) ++laps_;
  lastOffset_ = offset;
  played_ = laps_ * ringFrames + offset;
  if (played_ > written_ && dataEnd_ < 0) written_ = played_;  // it ran dry: go on from here
}

void RingAudioStream::Feed(ALuint source, bool loop) {
  if (!file_ || !mapped_) return;
  // Track comes first, as both clearing and writing measure from played_.
  Track(source);
  ClearPlayed();
  while (WriteNext(loop)) {
  }
}

// Finds the chunk that holds played_, newest first: with ringStart 8192 and clipStart 50000,
// played_ 9000 is clip frame 50808. When no chunk holds it, the clip's length is returned.
double RingAudioStream::Position(ALuint) const {
  for (int i = 1; i <= static_cast<int>(chunks_.size()); ++i) {
    const Chunk& c = chunks_[(head_ - i + static_cast<int>(chunks_.size())) % static_cast<int>(chunks_.size())];
    if (c.frames > 0 && played_ >= c.ringStart && played_ < c.ringStart + c.frames) {
      return static_cast<double>(c.clipStart + (played_ - c.ringStart));
    }
  }
  return static_cast<double>(frames_);
}

// The ring stays mapped, so that a following Begin of the same format can use it again.
void RingAudioStream::End(ALuint source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  chunks_ = {};
  head_ = 0;
  written_ = played_ = laps_ = cleared_ = 0;
  lastOffset_ = 0;
  dataEnd_ = -1;
}

}  // namespace engine
