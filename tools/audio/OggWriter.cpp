/*
 * Encodes a clip's interleaved float samples to an Ogg Vorbis file. WriteOgg sets up the encoder,
 * writes tags and header packets, then feeds the audio in blocks; after each block Drain moves
 * finished packets into the Ogg stream and WritePages puts completed pages on disk. The calls
 * share one Encoder and must keep this order, with an end-of-stream mark and a final flush last.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace synth {

// Zero-padded to 16 hex digits, so the text has a fixed width; 24 bytes leave room for the
// terminator.
std::string FingerprintText(std::uint64_t fingerprint) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fingerprint));
  return text;
}

namespace {
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// Without flush only pages libogg considers full are written; with it, a partly filled page goes
// out too.
bool WritePages(ogg_stream_state& stream, std::FILE* f, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    if (std::fwrite(page.header, 1, page.header_len, f) != static_cast<size_t>(page.header_len)) return false;
    if (std::fwrite(page.body, 1, page.body_len, f) != static_cast<size_t>(page.body_len)) return false;
  }
  return true;
}

bool Drain(Encoder& e, std::FILE* f) {
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    // The null packet argument leaves the output to the bitrate calls below, which hand out the
    // finished packets.
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
      ogg_stream_packetin(&e.stream, &packet);
      if (!WritePages(e.stream, f, false)) return false;
    }
  }
  return true;
}
}  // namespace

bool WriteOgg(const RenderedClip& clip, const std::filesystem::path& file, float quality, std::string& why) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, clip.channels, clip.rate, quality) != 0) {
    why = "the Vorbis encoder refuses this format";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "TITLE", clip.name.c_str());
  if (clip.loop) {
    vorbis_comment_add_tag(&e.comment, "LOOPSTART", "0");
    // Counted in frames, so a stereo clip has the same length as a mono one.
    vorbis_comment_add_tag(&e.comment, "LOOPLENGTH", std::to_string(clip.frames()).c_str());
  }
  if (clip.stream) vorbis_comment_add_tag(&e.comment, "STREAM", "1");
  vorbis_comment_add_tag(&e.comment, "FINGERPRINT", FingerprintText(clip.fingerprint).c_str());
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, static_cast<int>(clip.fingerprint & 0x7fffffff));  // a fixed serial: same bytes every time
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  if (!f) {
    why = "cannot create the file";
    return false;
  }
  // Flushed so that audio starts on a fresh page, as Vorbis in Ogg requires.
  bool ok = WritePages(e.stream, f, true);
  const long long frames = clip.frames();
  for (long long at = 0; ok && at < frames; at += 4096) {
    // The last block is shorter: 10000 frames go in as 4096, 4096 and 1808.
    const int n = static_cast<int>(std::min<long long>(4096, frames - at));
    float** buffer = vorbis_analysis_buffer(&e.dsp, n);
    for (int i = 0; i < n; ++i) {
      // The clip is interleaved, while libvorbis wants one array per channel.
      for (int c = 0; c < clip.channels; ++c) buffer[c][i] = clip.samples[(at + i) * clip.channels + c];
    }
    vorbis_analysis_wrote(&e.dsp, n);
    ok = Drain(e, f);
  }
  // Zero frames tells the encoder that the input has ended, so that the next Drain gets the
  // remaining blocks.
  vorbis_analysis_wrote(&e.dsp, 0);
  ok = ok && Drain(e, f) && WritePages(e.stream, f, true);
  // fclose stands first so that it runs after a failed write too, and its own result counts
  // because buffered data may only reach the disk here.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) why = "writing the file failed";
  return ok;
}

}  // namespace synth
