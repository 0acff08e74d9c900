#include "ClipReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioAnalysis.h"
#include "engine/render/PngWriter.h"

namespace synth {
namespace {
std::vector<float> Mono(const RenderedClip& clip) {
  if (clip.channels == 1) return clip.samples;
  return engine::AudioAnalysis::Channel(clip.samples);
}
}  // namespace

std::string ReportLine(const RenderedClip& clip) {
  const auto mono = Mono(clip);
  const double seconds = static_cast<double>(clip.frames()) / clip.rate;
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  const float rms = engine::AudioAnalysis::Rms(mono, clip.rate, 0, seconds);
  const double window = std::min(seconds, 1.0);
  const float dominant = engine::AudioAnalysis::DominantFrequency(mono, clip.rate, 0, window, 30.f, 16000.f);
  const float noise = engine::AudioAnalysis::NoiseMeasure(mono, clip.rate, 0, window);
  char line[256];
  std::snprintf(line, sizeof line, "%-24s %6.2f s %s %s  peak %5.1f dB  rms %5.1f dB  dominant %7.1f Hz  noise %.2f",
                clip.name.c_str(), seconds, clip.channels == 2 ? "stereo" : "mono  ", clip.loop ? "loop" : "once",
                20 * std::log10(std::max(peak, 1e-6f)), 20 * std::log10(std::max(rms, 1e-6f)), dominant, noise);
  return line;
}

bool WriteSpectrogram(const RenderedClip& clip, const std::filesystem::path& file) {
  const auto mono = Mono(clip);
  const int height = 256, size = 2048;
  const int width = std::clamp(static_cast<int>(clip.frames() / 512), 64, 1600);
  const double hop = std::max(1.0, static_cast<double>(clip.frames() - size) / width);
  std::vector<unsigned char> rgba(static_cast<size_t>(width * height * 4), 0);
  for (int x = 0; x < width; ++x) {
    const auto spectrum = engine::AudioAnalysis::MagnitudeSpectrum(mono, static_cast<long long>(x * hop), size);
    for (int y = 0; y < height; ++y) {
      const double hz = 30.0 * std::pow(16000.0 / 30.0, static_cast<double>(y) / (height - 1));
      const size_t bin = std::min(spectrum.size() - 1, static_cast<size_t>(hz * size / clip.rate));
      const double db = 20 * std::log10(spectrum[bin] / (size / 4.0) + 1e-9);
      const double v = std::clamp((db + 72.0) / 72.0, 0.0, 1.0);
      unsigned char* px = &rgba[static_cast<size_t>(((height - 1 - y) * width + x) * 4)];
      px[0] = static_cast<unsigned char>(255 * std::clamp(v * 1.8 - 0.6, 0.0, 1.0));
      px[1] = static_cast<unsigned char>(255 * std::clamp(v * 1.8 - 0.9, 0.0, 1.0) + 40 * v);
      px[2] = static_cast<unsigned char>(255 * std::clamp(v * 2.0, 0.0, 1.0) * (1.0 - v * 0.6));
      px[3] = 255;
    }
  }
  return engine::WritePng(file.string(), rgba, width, height);
}

}  // namespace synth
