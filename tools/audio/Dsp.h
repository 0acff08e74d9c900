#pragma once
// The building blocks of the synthesiser: a seeded random generator, noise that can repeat
// with a loop's period, band-limited oscillators, biquad filters, a resonator, envelopes,
// a Freeverb-style reverb and an echo. All run at the clip's sample rate in doubles.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

inline double Db(double db) { return std::pow(10.0, db / 20.0); }

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  double Signed() { return 2.0 * Uniform() - 1.0; }

 private:
  std::uint64_t state_;
};

// White, pink or brown noise. With a period (frames) the white noise repeats after it, so
// the coloured noise of a loop runs seamlessly into its start.
class Noise {
 public:
  enum class Color { White, Pink, Brown };
  Noise(std::uint64_t seed, Color color, long long period);
  double Next();

 private:
  double White();
  Rng rng_;
  Color color_;
  std::vector<float> table_;
  size_t at_ = 0;
  double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0, brown_ = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse };
bool WaveFromName(const std::string& name, Wave& wave);

// A band-limited oscillator (polyBLEP edges).
class Oscillator {
 public:
  explicit Oscillator(Wave wave = Wave::Sine, double phase = 0.0, double width = 0.5)
      : wave_(wave), phase_(phase), width_(width) {}
  double Next(double hz, double rate);

 private:
  Wave wave_;
  double phase_;  // 0..1
  double width_;
  double triangle_ = 0.0;
};

class Biquad {
 public:
  enum class Type { Lowpass, Highpass, Bandpass, Peak };
  void Set(Type type, double hz, double q, double rate, double gainDb = 0.0);
  double Process(double x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// A struck mode: a two-pole resonator that rings at hz and decays by 60 dB in t60 s.
class Resonator {
 public:
  void Set(double hz, double t60, double rate);
  double Process(double x) {
    const double y = c1_ * y1_ + c2_ * y2_ + gain_ * x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double c1_ = 0, c2_ = 0, gain_ = 0, y1_ = 0, y2_ = 0;
};

// Attack (linear), hold, then exponential decay with time constant decay (0: none), and a
// linear release over the last release seconds of the note's length.
struct Envelope {
  double attack = 0.002, hold = 0.0, decay = 0.0, sustain = 0.0, release = 0.005;
  double At(double t, double length) const;
};

// Freeverb: eight damped combs and four allpasses per channel; room 0..1, damp 0..1.
class Reverb {
 public:
  Reverb(double rate, double room, double damp, double width = 1.0);
  void Process(double inLeft, double inRight, double& outLeft, double& outRight);

 private:
  struct Comb {
    std::vector<double> line;
    size_t at = 0;
    double store = 0;
  };
  struct Allpass {
    std::vector<double> line;
    size_t at = 0;
  };
  double RunChannel(std::vector<Comb>& combs, std::vector<Allpass>& passes, double in);
  std::vector<Comb> combsL_, combsR_;
  std::vector<Allpass> passesL_, passesR_;
  double feedback_, damp_, width_;
};

// A feedback echo (seconds, feedback 0..0.95) with a gentle lowpass in the loop.
class Echo {
 public:
  Echo(double rate, double seconds, double feedback, double tone = 0.35);
  double Process(double x);

 private:
  std::vector<double> line_;
  size_t at_ = 0;
  double feedback_, tone_, low_ = 0;
};

// A smooth random wander in -1..1 that repeats after period seconds (0: never): a sum of
// slow sines with whole numbers of cycles per period.
class Wander {
 public:
  Wander(Rng& rng, double rateHz, double period);
  double At(double t) const;

 private:
  double freq_[3]{}, phase_[3]{};
};

inline double SoftClip(double x, double drive) {
  if (drive <= 0.0) return x;
  const double k = 1.0 + drive * 4.0;
  return std::tanh(x * k) / std::tanh(k);
}

}  // namespace synth
