#pragma once
// Writes a 16-bit PCM WAV file as samples arrive; the sizes in the header are filled in
// when it is closed (or goes), so a file of a run that stopped early still opens.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class WavWriter {
 public:
  // nullptr when the file cannot be created.
  static std::unique_ptr<WavWriter> Create(const std::filesystem::path& file, int channels, int frequency);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Interleaved samples in -1..1 (clipped), a whole number of frames.
  bool Write(const float* samples, long long count);
  // Fills in the header and closes the file; false when a write failed.
  bool Close();
  long long framesWritten() const { return frames_; }

 private:
  WavWriter() = default;
  bool WriteHeader();
  std::FILE* file_ = nullptr;
  int channels_ = 2;
  int frequency_ = 48000;
  long long frames_ = 0;
  bool failed_ = false;
  std::vector<std::int16_t> scratch_;
};

// Reads a 16-bit PCM WAV file (as WavWriter writes them) into interleaved floats; false
// when it is not one.
bool ReadWav(const std::filesystem::path& file, std::vector<float>& samples, int& channels, int& frequency);

}  // namespace engine
