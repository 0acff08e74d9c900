/*
 * Decodes an Ogg Vorbis file to 16-bit PCM through libvorbisfile. A reader comes only from Open,
 * after its format checks pass, so Read, Seek and Comment use the decoder handle without testing
 * it. Read and Seek share that handle's single position.
 */
#include "engine/audio/OggVorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>

namespace engine {

struct OggVorbisFile::Impl {
  OggVorbis_File file{};
  bool open = false;
};

std::unique_ptr<OggVorbisFile> OggVorbisFile::Open(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "no such file";
    return nullptr;
  }
  std::unique_ptr<OggVorbisFile> reader(new OggVorbisFile());
  reader->impl_ = std::make_unique<Impl>();
  if (ov_fopen(file.string().c_str(), &reader->impl_->file) != 0) {
    why = "not an Ogg Vorbis file";
    return nullptr;
  }
  // Set only once ov_fopen has succeeded, because the destructor calls ov_clear just for an opened
  // handle, including on the refusal below.
  reader->impl_->open = true;
  const vorbis_info* info = ov_info(&reader->impl_->file, -1);
  const ogg_int64_t total = ov_pcm_total(&reader->impl_->file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || total <= 0) {
    why = "unsupported Vorbis stream (only mono or stereo with a known length)";
    return nullptr;
  }
  reader->channels_ = info->channels;
  reader->frequency_ = static_cast<int>(info->rate);
  reader->frames_ = total;
  return reader;
}

OggVorbisFile::~OggVorbisFile() {
  if (impl_ && impl_->open) ov_clear(&impl_->file);
}

std::string OggVorbisFile::Comment(std::string_view key) const {
  const vorbis_comment* comments = ov_comment(&impl_->file, -1);
  if (!comments) return "";
  for (int i = 0; i < comments->comments; ++i) {
    std::string_view entry(comments->user_comments[i], static_cast<size_t>(comments->comment_lengths[i]));
    const size_t eq = entry.find('=');
    // Equal lengths keep the std::equal below inside entry; an entry without '=' gives npos and is
    // skipped too.
    if (eq != key.size()) continue;
    bool same = std::equal(key.begin(), key.end(), entry.begin(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    if (same) return std::string(entry.substr(eq + 1));
  }
  return "";
}

int OggVorbisFile::Read(std::int16_t* out, int maxFrames) {
  const int frameBytes = 2 * channels_;
  int framesRead = 0;
  char* bytes = reinterpret_cast<char*>(out);
  while (framesRead < maxFrames) {
    int section = 0;
    // ov_read may return less than asked, so the loop asks for the rest. In stereo a frame is 4
    // bytes: 1024 frames ask for 4096 bytes, and 2048 bytes back count as 512 frames.
    long got = ov_read(&impl_->file, bytes + framesRead * frameBytes, (maxFrames - framesRead) * frameBytes,
                       /*bigendianp*/ 0, /*word*/ 2, /*sgned*/ 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the stream: keep going with the next page
    if (got < 0) return -1;
    if (got == 0) break;
    framesRead += static_cast<int>(got / frameBytes);
  }
  return framesRead;
}

bool OggVorbisFile::Seek(long long frame) {
  // A negative frame goes to the start, one past the end to frames_.
  return ov_pcm_seek(&impl_->file, std::clamp<long long>(frame, 0, frames_)) == 0;
}

}  // namespace engine
