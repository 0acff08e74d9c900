#pragma once
// Small measures of rendered sound, for tests, benchmarks and the clip tools. Signals are
// mono float samples at a given frequency (Hz); windows are given in seconds from the
// signal's start and are cut to the signal.
#include <vector>

namespace engine::AudioAnalysis {

// One channel (0 left, 1 right) of interleaved stereo, or the mean of both (channel -1).
std::vector<float> Channel(const std::vector<float>& stereo, int channel = -1);

// Root mean square over the window.
float Rms(const std::vector<float>& signal, int frequency, double start, double length);

// The frequency (Hz) with the most energy in the window, between minHz and maxHz
// (Hann window, zero-padded FFT, peak refined between bins); 0 for silence.
float DominantFrequency(const std::vector<float>& signal, int frequency, double start, double length,
                        float minHz = 20.f, float maxHz = 20000.f);

// How noise-like the window is between minHz and maxHz: the spectral flatness (geometric
// over arithmetic mean of the power spectrum), near 1 for white noise, near 0 for a tone.
float NoiseMeasure(const std::vector<float>& signal, int frequency, double start, double length,
                   float minHz = 100.f, float maxHz = 10000.f);

// The first time (seconds) from `from` at which the RMS over 2 ms exceeds threshold;
// -1 when it never does.
double OnsetTime(const std::vector<float>& signal, int frequency, float threshold, double from = 0.0);

// The signal through a two-pole lowpass at hz. A click is a step, which still steps
// after a lowpass at a few kHz, while cymbals and noise hardly do: MaxJump of the
// lowpassed signal tells a click from a hi-hat.
std::vector<float> Lowpass(const std::vector<float>& signal, int frequency, float hz);

// The largest step between neighbouring samples in the window (a click shows as a jump).
float MaxJump(const std::vector<float>& signal, int frequency, double start, double length);

// Magnitude spectrum of a window of `size` samples (a power of two) from `first`, Hann
// windowed: size / 2 + 1 bins, bin k at k * frequency / size Hz.
std::vector<float> MagnitudeSpectrum(const std::vector<float>& signal, long long first, int size);

}  // namespace engine::AudioAnalysis
