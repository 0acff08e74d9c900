/*
 * Measures mono float signals in time and in frequency, with no state kept between calls. Measures
 * given a start and a length turn them into a sample range with Cut, then either walk those
 * samples or pass the range to Power, which windows it, pads it and calls Fft. MagnitudeSpectrum
 * takes a sample position instead and calls Fft itself. A window too short or too quiet to judge
 * gives 0 rather than an error.
 */
#include "engine/audio/AudioAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace engine::AudioAnalysis {
namespace {
constexpr double kPi = 3.14159265358979323846;

struct Window {
  long long first = 0, count = 0;
};

// Both ends are clamped, so the range lies within the signal and may be empty. With 48000 samples
// at 48000 Hz, start 0.9 and length 0.5 give first 43200 and an end cut from 67200 to 48000, so
// count is 4800.
Window Cut(const std::vector<float>& signal, int frequency, double start, double length) {
  const long long n = static_cast<long long>(signal.size());
  long long first = std::clamp<long long>(std::llround(start * frequency), 0, n);
  long long last = std::clamp<long long>(std::llround((start + length) * frequency), first, n);
  return {first, last - first};
}

// In-place forward transform without scaling; the size must be a power of two, since it is halved
// down to pairs.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Puts the samples in bit-reversed order, with j as the reversed i: for n = 8, i = 1, 2, 3 gives
  // j = 4, 2, 6. The test i < j swaps each pair once; a second swap would undo it.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * kPi / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k];
        const auto v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

// Power spectrum of a Hann-windowed window, zero-padded to at least pad x its length.
std::vector<double> Power(const std::vector<float>& signal, Window w, int pad, size_t& fftSize) {
  // Padding only makes the bins finer: 4800 samples with pad 4 need 19200 and get 32768, about
  // 1.46 Hz a bin at 48000 Hz.
  fftSize = 1;
  while (fftSize < static_cast<size_t>(w.count) * pad) fftSize <<= 1;
  std::vector<std::complex<double>> a(fftSize);
  for (long long i = 0; i < w.count; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * i / std::max<long long>(w.count - 1, 1));
    a[static_cast<size_t>(i)] = signal[static_cast<size_t>(w.first + i)] * hann;
  }
  Fft(a);
  std::vector<double> power(fftSize / 2 + 1);
  for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
  return power;
}
}  // namespace

std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
  std::vector<float> out(stereo.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = channel < 0 ? 0.5f * (stereo[2 * i] + stereo[2 * i + 1]) : stereo[2 * i + static_cast<size_t>(channel)];
  }
  return out;
}

float Rms(const std::vector<float>& signal, int frequency, double start, double length) {
  const Window w = Cut(signal, frequency, start, length);
  if (w.count == 0) return 0.f;
  double sum = 0.0;
  for (long long i = 0; i < w.count; ++i) sum += double(signal[w.first + i]) * signal[w.first + i];
  return static_cast<float>(std::sqrt(sum / w.count));
}

float DominantFrequency(const std::vector<float>& signal, int frequency, double start, double length, float minHz,
                        float maxHz) {
  const Window w = Cut(signal, frequency, start, length);
  if (w.count < 16) return 0.f;
  size_t n = 0;
  const auto power = Power(signal, w, 4, n);
  const double binHz = static_cast<double>(frequency) / n;
  // Starting at bin 1 skips the constant offset and, with hi ending one short of the last bin,
  // leaves a peak in range a neighbour on both sides for the parabola.
  const size_t lo = std::max<size_t>(1, static_cast<size_t>(minHz / binHz));
  const size_t hi = std::min(power.size() - 2, static_cast<size_t>(maxHz / binHz) + 1);
  size_t best = lo;
  for (size_t k = lo; k <= hi; ++k) {
    if (power[k] > power[best]) best = k;
  }
  if (power[best] <= 1e-12) return 0.f;
  // Parabola through the log power of the peak and its neighbours.
  const double a = std::log(power[best - 1] + 1e-30), b = std::log(power[best] + 1e-30), c = std::log(power[best + 1] + 1e-30);
  const double denom = a - 2.0 * b + c;
  // With a = 1, b = 3, c = 2, denom is -3 and shift is 1/6 of a bin towards the higher neighbour
  // c; a flat top gives 0.
  const double shift = std::abs(denom) > 1e-12 ? 0.5 * (a - c) / denom : 0.0;
  return static_cast<float>((best + std::clamp(shift, -0.5, 0.5)) * binHz);
}

float NoiseMeasure(const std::vector<float>& signal, int frequency, double start, double length, float minHz,
                   float maxHz) {
  const Window w = Cut(signal, frequency, start, length);
  if (w.count < 64) return 0.f;
  size_t n = 0;
  const auto power = Power(signal, w, 1, n);
  const double binHz = static_cast<double>(frequency) / n;
  const size_t lo = std::max<size_t>(1, static_cast<size_t>(minHz / binHz));
  const size_t hi = std::min(power.size() - 1, static_cast<size_t>(maxHz / binHz));
  double logSum = 0.0, sum = 0.0;
  size_t count = 0;
  for (size_t k = lo; k <= hi; ++k) {
    // The geometric mean is taken through logs, as a product of many powers could overflow or
    // vanish. Powers 1 and 4 give 2 over 2.5, so 0.8.
    logSum += std::log(power[k] + 1e-20);
    sum += power[k];
    ++count;
  }
  if (count == 0 || sum <= 1e-18) return 0.f;
  return static_cast<float>(std::exp(logSum / count) / (sum / count));
}

double OnsetTime(const std::vector<float>& signal, int frequency, float threshold, double from) {
  const long long hop = std::max(1, frequency / 500);  // 2 ms
  const long long n = static_cast<long long>(signal.size());
  // Windows overlap: at 48000 Hz hop is 96 and i advances by 25, the + 1 keeping the step above
  // zero for a tiny hop. The time returned is the window's start, so the sound itself can begin up
  // to a hop later.
  for (long long i = std::max<long long>(0, std::llround(from * frequency)); i + hop <= n; i += hop / 4 + 1) {
    double sum = 0.0;
    for (long long k = i; k < i + hop; ++k) sum += double(signal[k]) * signal[k];
    if (std::sqrt(sum / hop) > threshold) return static_cast<double>(i) / frequency;
  }
  return -1.0;
}

std::vector<float> Lowpass(const std::vector<float>& signal, int frequency, float hz) {
  const double w = 2.0 * kPi * std::clamp<double>(hz, 1.0, frequency * 0.45) / frequency;
  const double alpha = std::sin(w) / (2.0 * 0.7071), c = std::cos(w), a0 = 1.0 + alpha;
  // Dividing by a0 here spares the loop; the gain at 0 Hz is 1, so a steady level settles
  // unchanged.
  const double b0 = (1 - c) / 2 / a0, b1 = (1 - c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  std::vector<float> out(signal.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const double y = b0 * signal[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = signal[i], y2 = y1, y1 = y;
    out[i] = static_cast<float>(y);
  }
  return out;
}

float MaxJump(const std::vector<float>& signal, int frequency, double start, double length) {
  const Window w = Cut(signal, frequency, start, length);
  float jump = 0.f;
  // Starts at the second sample, so a step into the window from before it is not counted.
  for (long long i = w.first + 1; i < w.first + w.count; ++i) jump = std::max(jump, std::abs(signal[i] - signal[i - 1]));
  return jump;
}

std::vector<float> MagnitudeSpectrum(const std::vector<float>& signal, long long first, int size) {
  Window w{std::clamp<long long>(first, 0, static_cast<long long>(signal.size())), size};
  w.count = std::min<long long>(w.count, static_cast<long long>(signal.size()) - w.first);
  std::vector<std::complex<double>> a(static_cast<size_t>(size));
  for (long long i = 0; i < w.count; ++i) {
    // The curve spans size, not w.count, so a window cut by the signal's end keeps the same shape
    // and the rest stays zero.
    const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * i / std::max(size - 1, 1));
    a[static_cast<size_t>(i)] = signal[static_cast<size_t>(w.first + i)] * hann;
  }
  Fft(a);
  std::vector<float> out(static_cast<size_t>(size) / 2 + 1);
  for (size_t k = 0; k < out.size(); ++k) out[k] = static_cast<float>(std::abs(a[k]));
  return out;
}

}  // namespace engine::AudioAnalysis
