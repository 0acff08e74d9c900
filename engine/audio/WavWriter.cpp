/*
 * Streams float samples to a 16-bit WAV file and reads such files back. Create writes a header for
 * zero frames to reserve its 44 bytes, Write appends samples and counts frames, and Close goes
 * back to write the header again with the final sizes. A failed write is remembered in failed_,
 * which stops later writes and makes Close return false.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {
namespace {
// WAV numbers are little-endian whatever the machine: 44100 (0xAC44) becomes the bytes 44 AC 00
// 00.
void Put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
// The top byte is made unsigned before the shift, so that a value of 0x80 or more does not reach
// an int's sign bit.
std::uint32_t Get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t Get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
}  // namespace

std::unique_ptr<WavWriter> WavWriter::Create(const std::filesystem::path& file, int channels, int frequency) {
  std::unique_ptr<WavWriter> w(new WavWriter());
  w->file_ = std::fopen(file.string().c_str(), "wb");
  if (!w->file_) return nullptr;
  w->channels_ = channels;
  w->frequency_ = frequency;
  // On failure the destructor closes the file, but the file itself stays on disk.
  if (!w->WriteHeader()) return nullptr;
  return w;
}

WavWriter::~WavWriter() { Close(); }

// Writes at the current file position, so the file has to be at its start. For 48 kHz stereo the
// byte rate is 192000 and the frame size 4.
bool WavWriter::WriteHeader() {
  unsigned char h[44];
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(std::min<long long>(frames_ * channels_ * 2, 0xFFFFFFF0ll));
  std::memcpy(h, "RIFF", 4);
  Put32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, static_cast<std::uint16_t>(channels_));
  Put32(h + 24, static_cast<std::uint32_t>(frequency_));
  Put32(h + 28, static_cast<std::uint32_t>(frequency_ * channels_ * 2));
  Put16(h + 32, static_cast<std::uint16_t>(channels_ * 2));
  Put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, dataBytes);
  return std::fwrite(h, 1, sizeof h, file_) == sizeof h;
}

bool WavWriter::Write(const float* samples, long long count) {
  if (!file_ || failed_) return false;
  if (scratch_.size() < static_cast<size_t>(count)) scratch_.resize(static_cast<size_t>(count));
  for (long long i = 0; i < count; ++i) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 rounds to
    // 16384.
    scratch_[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
  }
  if (std::fwrite(scratch_.data(), 2, static_cast<size_t>(count), file_) != static_cast<size_t>(count)) failed_ = true;
  frames_ += count / channels_;
  return !failed_;
}

// May be called again: with the file gone it just repeats the result, so the destructor does no
// harm after an explicit Close.
bool WavWriter::Close() {
  if (!file_) return !failed_;
  if (std::fseek(file_, 0, SEEK_SET) != 0 || !WriteHeader()) failed_ = true;
  // Buffered samples may reach the disk only here, so a failure counts as a failed write.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

bool ReadWav(const std::filesystem::path& file, std::vector<float>& samples, int& channels, int& frequency) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  size_t at = 12;
  bool haveFormat = false;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = Get32(bytes.data() + at + 4);
    const unsigned char* body = bytes.data() + at + 8;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (Get16(body) != 1 || Get16(body + 14) != 16) return false;
      channels = Get16(body + 2);
      frequency = static_cast<int>(Get32(body + 4));
      haveFormat = true;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && haveFormat) {
      // A data size larger than the file is cut to the bytes present: 1000 claimed with 600 left
      // gives 300 samples.
      const size_t count = std::min<size_t>(size, bytes.size() - at - 8) / 2;
      samples.resize(count);
      for (size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(Get16(body + 2 * i)) / 32768.f;
      return true;
    }
    // Chunks are padded to an even length, so one of 5 bytes moves at by 14. Unknown chunks are
    // passed over here too.
    at += 8 + size + (size & 1);
  }
  return false;
}

}  // namespace engine
