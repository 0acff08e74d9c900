#pragma once
// A sound that sources play. Two kinds:
//   held      16-bit PCM in memory (decoded at load, or made by code with FromSamples);
//             every short sound of the game
//   streamed  an Ogg Vorbis file read a piece at a time while it plays (music, long
//             ambience): only its format and loop points are held
// A clip may carry a loop region (frames): a looping source plays the clip from its start,
// then repeats loopStart..loopEnd. Files carry it as the comments LOOPSTART and
// LOOPLENGTH (frames); without them the whole clip loops.
// Clips are shared (std::shared_ptr) between the sources that play them. A source that is
// given no clip (a missing file) plays nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Interleaved samples in -1..1 (clamped), 1 or 2 channels, at frequency Hz.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& samples, int channels,
                                                int frequency);
  // Decodes the whole file; nullptr and a log line when it is missing or damaged.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);
  // Checks the file and reads its format for streaming; nullptr and a log line when bad.
  static std::shared_ptr<AudioClip> OpenStream(const std::filesystem::path& file, std::string name);
  // Streams the file when it carries the comment STREAM=1, else decodes it whole; nullptr
  // with the reason in why (nothing logged, so it may run on a loading thread).
  static std::shared_ptr<AudioClip> Read(const std::filesystem::path& file, std::string name, std::string& why);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // Hz
  long long frames() const { return frames_; }  // samples per channel
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.f; }  // seconds
  bool streamed() const { return streamed_; }
  // The loop region in frames: 0 <= loopStart < loopEnd <= frames.
  long long loopStart() const { return loopStart_; }
  long long loopEnd() const { return loopEnd_; }
  // Sets the loop region (frames); an empty or out-of-range region loops the whole clip.
  void SetLoopRegion(long long start, long long end);

  // Held clips: interleaved 16-bit samples (empty for streamed clips).
  const std::vector<std::int16_t>& pcm() const { return pcm_; }
  // Streamed clips: the file read while playing.
  const std::filesystem::path& file() const { return file_; }

 private:
  AudioClip() = default;
  static std::shared_ptr<AudioClip> Decode(class OggVorbisFile& reader, std::string name, std::string& why);
  static std::shared_ptr<AudioClip> Streamed(const class OggVorbisFile& reader, const std::filesystem::path& file,
                                             std::string name);
  void ReadLoopComments(const class OggVorbisFile& reader, std::string& warning);

  std::string name_;
  int channels_ = 1;
  int frequency_ = 48000;
  long long frames_ = 0;
  bool streamed_ = false;
  long long loopStart_ = 0;
  long long loopEnd_ = 0;
  std::vector<std::int16_t> pcm_;
  std::filesystem::path file_;
};

}  // namespace engine
