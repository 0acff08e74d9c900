#pragma once
// One Ogg Vorbis file opened for reading: its format, its comments and its samples as
// interleaved 16-bit PCM, read a piece at a time (streams) or whole (short clips).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class OggVorbisFile {
 public:
  // Opens the file and reads its headers; nullptr with the reason in why when the file is
  // missing or is not Ogg Vorbis.
  static std::unique_ptr<OggVorbisFile> Open(const std::filesystem::path& file, std::string& why);
  ~OggVorbisFile();
  OggVorbisFile(const OggVorbisFile&) = delete;
  OggVorbisFile& operator=(const OggVorbisFile&) = delete;

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // samples per second
  long long frames() const { return frames_; }  // samples per channel in the file
  // The value of a comment "KEY=value" (keys compared without case), or "".
  std::string Comment(std::string_view key) const;

  // Reads up to maxFrames frames of interleaved samples into out; returns the frames read
  // (0 at the end of the file, -1 on a damaged stream).
  int Read(std::int16_t* out, int maxFrames);
  // Moves the read position to a frame (0..frames()); false when the file cannot seek.
  bool Seek(long long frame);

 private:
  OggVorbisFile() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int channels_ = 0;
  int frequency_ = 0;
  long long frames_ = 0;
};

}  // namespace engine
