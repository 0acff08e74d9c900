#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/core/Debug.h"

namespace engine {

AudioStream::AudioStream() {
  alGenBuffers(bufferCount, buffers_.data());
  scratch_.resize(static_cast<size_t>(bufferFrames) * 2);
}

AudioStream::~AudioStream() { alDeleteBuffers(bufferCount, buffers_.data()); }

bool AudioStream::Begin(ALuint source, const AudioClip& clip, double cursor, bool loop) {
  End(source);
  if (!file_ || path_ != clip.file()) {
    std::string why;
    file_ = OggVorbisFile::Open(clip.file(), why);
    path_ = clip.file();
    if (!file_) {
      Debug::LogError("AudioStream: cannot read " + clip.file().string() + " (" + why + "); \"" + clip.name() +
                      "\" stays silent");
      return false;
    }
  }
  channels_ = file_->channels();
  frequency_ = file_->frequency();
  frames_ = file_->frames();
  loopStart_ = std::min(clip.loopStart(), frames_);
  loopEnd_ = std::min(clip.loopEnd(), frames_);
  decodeAt_ = std::clamp(static_cast<long long>(cursor), 0ll, frames_);
  decodedAll_ = false;
  if (!file_->Seek(decodeAt_)) return false;
  for (ALuint buffer : buffers_) {
    if (!FillAndQueue(source, buffer, loop)) break;
  }
  if (queued_ == 0) return false;
  alSourcePlay(source);
  return true;
}

bool AudioStream::FillAndQueue(ALuint source, ALuint buffer, bool loop) {
  if (decodedAll_) return false;
  const long long end = loop ? loopEnd_ : frames_;
  if (decodeAt_ >= end) {
    if (!loop) {
      decodedAll_ = true;
      return false;
    }
    decodeAt_ = loopStart_;
    file_->Seek(decodeAt_);
  }
  const int want = static_cast<int>(std::min<long long>(bufferFrames, end - decodeAt_));
  const int got = file_->Read(scratch_.data(), want);
  if (got <= 0) {
    decodedAll_ = !loop || got < 0;
    if (loop && got == 0) decodeAt_ = end;  // the file ended early: wrap next time
    return false;
  }
  const ALenum format = channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, scratch_.data(), got * channels_ * 2, frequency_);
  alSourceQueueBuffers(source, 1, &buffer);
  queue_[(head_ + queued_) % bufferCount] = {buffer, decodeAt_};
  ++queued_;
  decodeAt_ += got;
  return true;
}

void AudioStream::Unqueue(ALuint source, int count) {
  for (int i = 0; i < count && queued_ > 0; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    head_ = (head_ + 1) % bufferCount;
    --queued_;
  }
}

void AudioStream::Feed(ALuint source, bool loop) {
  if (!file_) return;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  // Played buffers come back in queue order; remember which are free to fill again.
  std::array<ALuint, bufferCount> free{};
  int freeCount = 0;
  for (int i = 0; i < processed && queued_ > 0; ++i) {
    free[freeCount++] = queue_[head_].buffer;
    Unqueue(source, 1);
  }
  for (int i = 0; i < freeCount; ++i) {
    if (!FillAndQueue(source, free[i], loop)) break;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING && state != AL_PAUSED && queued_ > 0) alSourcePlay(source);  // starved
}

double AudioStream::Position(ALuint source) const {
  if (queued_ == 0) return static_cast<double>(decodeAt_);
  ALfloat offset = 0.f;
  alGetSourcef(source, AL_SAMPLE_OFFSET, &offset);
  return static_cast<double>(queue_[head_].start) + offset;
}

bool AudioStream::Ended(ALuint) const { return !file_ || (decodedAll_ && queued_ == 0); }

void AudioStream::End(ALuint source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
  head_ = 0;
  queued_ = 0;
}

}  // namespace engine
