/*
 * Plays a clip by decoding it piece by piece into a small ring of OpenAL buffers. Begin fills and
 * queues them; Feed, which must run often enough to stay ahead of playback, takes back played
 * buffers and refills them. queue_ mirrors the source's queue from head_ on and keeps the clip
 * frame where each buffer starts, so Position can turn OpenAL's offset into a place in the clip.
 */
#include "engine/audio/QueuedAudioStream.h"

namespace engine {

QueuedAudioStream::QueuedAudioStream() {
  alGenBuffers(bufferCount, buffers_.data());
  scratch_.resize(static_cast<size_t>(bufferFrames) * 2);
}

QueuedAudioStream::~QueuedAudioStream() { alDeleteBuffers(bufferCount, buffers_.data()); }

bool QueuedAudioStream::Begin(ALuint source, const AudioClip& clip, double cursor, bool loop) {
  End(source);
  if (!OpenAt(clip, cursor)) return false;
  decodedAll_ = false;
  for (ALuint buffer : buffers_) {
    if (!FillAndQueue(source, buffer, loop)) break;
  }
  if (queued_ == 0) return false;
  // Looping is left to Decode: a looping source would not report its buffers as processed, and
  // Feed would have none to refill.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourcePlay(source);
  return true;
}

bool QueuedAudioStream::FillAndQueue(ALuint source, ALuint buffer, bool loop) {
  if (decodedAll_) return false;
  long long start = 0;
  const int got = Decode(scratch_.data(), bufferFrames, loop, start);
  if (got <= 0) {
    decodedAll_ = decodeAt_ >= frames_ || !loop;
    return false;
  }
  const ALenum format = channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, scratch_.data(), got * channels_ * 2, frequency_);
  alSourceQueueBuffers(source, 1, &buffer);
  // The ring wraps: if bufferCount were 4, head_ 3 with two queued would put the next entry at
  // index 1.
  queue_[(head_ + queued_) % bufferCount] = {buffer, start};
  ++queued_;
  return true;
}

void QueuedAudioStream::Feed(ALuint source, bool loop) {
  if (!file_) return;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  std::array<ALuint, bufferCount> free{};  // played buffers come back in queue order
  int freeCount = 0;
  for (int i = 0; i < processed && queued_ > 0; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    free[freeCount++] = queue_[head_].buffer;
    head_ = (head_ + 1) % bufferCount;
    --queued_;
  }
  for (int i = 0; i < freeCount; ++i) {
    if (!FillAndQueue(source, free[i], loop)) break;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING && state != AL_PAUSED && queued_ > 0) alSourcePlay(source);  // starved
}

double QueuedAudioStream::Position(ALuint source) const {
  if (queued_ == 0) return static_cast<double>(decodeAt_);
  ALfloat offset = 0.f;
  alGetSourcef(source, AL_SAMPLE_OFFSET, &offset);
  // OpenAL counts the offset from the oldest queued buffer: a start of 8192 and an offset of 100
  // give frame 8292.
  return static_cast<double>(queue_[head_].start) + offset;
}

void QueuedAudioStream::End(ALuint source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
  head_ = 0;
  queued_ = 0;
}

}  // namespace engine
