/*
 * Chooses the kind of stream and does the file work that both kinds share. OpenAt places the
 * decoder at a frame, and Decode then hands out consecutive pieces, with decodeAt_ as the next
 * frame to read. OpenAt must have succeeded first, since Decode uses file_ unchecked.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/QueuedAudioStream.h"
#include "engine/audio/RingAudioStream.h"
#include "engine/core/Debug.h"

namespace engine {

AudioStream::~AudioStream() = default;

std::unique_ptr<AudioStream> AudioStream::Create(bool ring) {
  if (ring && RingAudioStream::Supported()) return std::make_unique<RingAudioStream>();
  return std::make_unique<QueuedAudioStream>();
}

bool AudioStream::OpenAt(const AudioClip& clip, double cursor) {
  // An open file is kept while the path stays the same, so starting the clip again costs only a
  // seek.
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
  return file_->Seek(decodeAt_);
}

int AudioStream::Decode(std::int16_t* out, int maxFrames, bool loop, long long& clipStart) {
  const long long end = loop ? loopEnd_ : frames_;
  if (decodeAt_ >= end) {
    if (!loop) return 0;
    decodeAt_ = loopStart_;
    file_->Seek(decodeAt_);
  }
  clipStart = decodeAt_;
  // A piece does not cross the end: at frame 4900 with the end at 5000 and room for 512, 100
  // frames are asked for, and a looping stream's next call goes on at loopStart_.
  const int got = file_->Read(out, static_cast<int>(std::min<long long>(maxFrames, end - decodeAt_)));
  if (got <= 0) {  // the file ends early or is damaged: loops go round, others end here
    decodeAt_ = loop && got == 0 && clipStart > loopStart_ ? end : frames_;
    return 0;
  }
  decodeAt_ += got;
  return got;
}

}  // namespace engine
