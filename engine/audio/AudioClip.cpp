/*
 * Builds audio clips, either as 16-bit samples in memory or as a note of a file to be streamed.
 * Read picks between the two by the file's STREAM comment, while Load always decodes and
 * OpenStream always streams, both logging what went wrong. Each path sets frames_ before the loop
 * region, because SetLoopRegion tests the region against it. A failure gives a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/OggVorbisFile.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {
// Text that is not wholly a number gives -1, and "-5" gives -5; the caller treats a negative
// result as absent.
long long ParseFrames(const std::string& text) {
  long long value = -1;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return (ec == std::errc() && ptr == text.data() + text.size()) ? value : -1;
}

std::unique_ptr<OggVorbisFile> OpenOrLog(const std::filesystem::path& file, const std::string& name) {
  std::string why;
  auto reader = OggVorbisFile::Open(file, why);
  if (!reader) Debug::LogError("AudioClip: cannot read " + file.string() + " (" + why + "); \"" + name + "\" stays silent");
  return reader;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples, int channels,
                                                  int frequency) {
  if (channels < 1 || channels > 2 || frequency <= 0) {
    Debug::LogError("AudioClip: \"" + name + "\" needs 1 or 2 channels and a positive frequency; not made");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  // Whole frames only: 5 samples in 2 channels make 2 frames, and the fifth sample is dropped.
  clip->frames_ = static_cast<long long>(samples.size()) / channels;
  clip->pcm_.resize(static_cast<size_t>(clip->frames_ * channels));
  for (size_t i = 0; i < clip->pcm_.size(); ++i) {
    // Without the clamp a sample of 1.5 would not fit 16 bits; with it the range is -32767 to
    // 32767.
    clip->pcm_[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
  }
  clip->SetLoopRegion(0, clip->frames_);
  return clip;
}

// why has two uses: with a null result it is the reason, with a clip it is a warning about the
// loop region.
std::shared_ptr<AudioClip> AudioClip::Decode(OggVorbisFile& reader, std::string name, std::string& why) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = reader.channels();
  clip->frequency_ = reader.frequency();
  clip->pcm_.resize(static_cast<size_t>(reader.frames() * reader.channels()));
  long long done = 0;
  while (done < reader.frames()) {
    const int want = static_cast<int>(std::min<long long>(reader.frames() - done, 1 << 16));
    // Read counts frames and pcm_ holds samples, hence the factor channels_.
    const int got = reader.Read(clip->pcm_.data() + done * clip->channels_, want);
    if (got < 0) {
      why = "damaged at frame " + std::to_string(done);
      return nullptr;
    }
    // An early end is kept as a shorter clip; without the break the loop could go on forever.
    if (got == 0) break;
    done += got;
  }
  clip->frames_ = done;
  clip->pcm_.resize(static_cast<size_t>(done * clip->channels_));
  clip->ReadLoopComments(reader, why);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(const OggVorbisFile& reader, const std::filesystem::path& file,
                                               std::string name) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = reader.channels();
  clip->frequency_ = reader.frequency();
  clip->frames_ = reader.frames();
  clip->streamed_ = true;
  clip->file_ = file;
  std::string warning;
  clip->ReadLoopComments(reader, warning);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Read(const std::filesystem::path& file, std::string name, std::string& why) {
  auto reader = OggVorbisFile::Open(file, why);
  if (!reader) return nullptr;
  if (reader->Comment("STREAM") == "1") return Streamed(*reader, file, std::move(name));
  return Decode(*reader, std::move(name), why);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
  auto reader = OpenOrLog(file, name);
  if (!reader) return nullptr;
  std::string why;
  auto clip = Decode(*reader, name, why);
  if (!clip) Debug::LogError("AudioClip: " + file.string() + " is " + why + "; \"" + name + "\" stays silent");
  else if (!why.empty()) Debug::LogWarning("AudioClip: \"" + name + "\" " + why);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::OpenStream(const std::filesystem::path& file, std::string name) {
  auto reader = OpenOrLog(file, name);
  return reader ? Streamed(*reader, file, std::move(name)) : nullptr;
}

void AudioClip::ReadLoopComments(const OggVorbisFile& reader, std::string& warning) {
  const long long start = ParseFrames(reader.Comment("LOOPSTART"));
  const long long length = ParseFrames(reader.Comment("LOOPLENGTH"));
  if (start < 0 && length < 0) {
    SetLoopRegion(0, frames_);
    return;
  }
  const long long s = std::max<long long>(start, 0);
  // With 1000 frames, start 200 and length 300 loop 200 to 500. Start 800 would end at 1100, so
  // SetLoopRegion falls back to the whole clip, and loopStart_ no longer matching s reveals it.
  SetLoopRegion(s, length > 0 ? s + length : frames_);
  if (loopStart_ != s) warning = "has a loop region outside its " + std::to_string(frames_) + " frames; the whole clip loops";
}

void AudioClip::SetLoopRegion(long long start, long long end) {
  // end is one past the last looped frame, so it may equal frames_. A region that does not fit is
  // replaced as a whole, not trimmed.
  if (start < 0 || end > frames_ || start >= end) {
    loopStart_ = 0;
    loopEnd_ = frames_;
    return;
  }
  loopStart_ = start;
  loopEnd_ = end;
}

}  // namespace engine
