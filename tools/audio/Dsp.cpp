#include "Dsp.h"

#include <algorithm>
#include <string>

namespace synth {

Noise::Noise(std::uint64_t seed, Color color, long long period) : rng_(seed), color_(color) {
  if (period > 0) {
    table_.resize(static_cast<size_t>(period));
    for (float& v : table_) v = static_cast<float>(rng_.Signed());
  }
}

double Noise::White() {
  if (table_.empty()) return rng_.Signed();
  const double v = table_[at_];
  at_ = (at_ + 1) % table_.size();
  return v;
}

double Noise::Next() {
  const double w = White();
  switch (color_) {
    case Color::White: return w;
    case Color::Pink: {  // Paul Kellet's filter
      b0_ = 0.99886 * b0_ + w * 0.0555179;
      b1_ = 0.99332 * b1_ + w * 0.0750759;
      b2_ = 0.96900 * b2_ + w * 0.1538520;
      b3_ = 0.86650 * b3_ + w * 0.3104856;
      b4_ = 0.55000 * b4_ + w * 0.5329522;
      b5_ = -0.7616 * b5_ - w * 0.0168980;
      const double pink = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362;
      b6_ = w * 0.115926;
      return pink * 0.2;
    }
    case Color::Brown:
      brown_ = 0.996 * brown_ + 0.06 * w;
      return brown_ * 2.0;
  }
  return w;
}

bool WaveFromName(const std::string& name, Wave& wave) {
  if (name == "sine") wave = Wave::Sine;
  else if (name == "triangle") wave = Wave::Triangle;
  else if (name == "saw") wave = Wave::Saw;
  else if (name == "square") wave = Wave::Square;
  else if (name == "pulse") wave = Wave::Pulse;
  else return false;
  return true;
}

namespace {
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

double Oscillator::Next(double hz, double rate) {
  const double dt = std::clamp(hz / rate, 0.0, 0.5);
  double v = 0.0;
  switch (wave_) {
    case Wave::Sine: v = std::sin(kTwoPi * phase_); break;
    case Wave::Saw: v = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
    case Wave::Square:
    case Wave::Pulse:
    case Wave::Triangle: {
      const double width = wave_ == Wave::Pulse ? width_ : 0.5;
      v = phase_ < width ? 1.0 : -1.0;
      v += PolyBlep(phase_, dt);
      double shifted = phase_ + 1.0 - width;
      shifted -= std::floor(shifted);
      v -= PolyBlep(shifted, dt);
      if (wave_ == Wave::Triangle) {  // a leaky integral of the square
        triangle_ = dt * v * 4.0 + (1.0 - dt * 0.05) * triangle_;
        v = triangle_;
      }
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return v;
}

void Biquad::Set(Type type, double hz, double q, double rate, double gainDb) {
  hz = std::clamp(hz, 10.0, rate * 0.49);
  q = std::max(q, 0.05);
  const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type) {
    case Type::Lowpass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha; break;
    case Type::Highpass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha; break;
    case Type::Bandpass: b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha; break;
    case Type::Peak: {
      const double A = std::pow(10.0, gainDb / 40.0);
      b0 = 1 + alpha * A, b1 = -2 * c, b2 = 1 - alpha * A, a0 = 1 + alpha / A, a1 = -2 * c, a2 = 1 - alpha / A;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

void Resonator::Set(double hz, double t60, double rate) {
  const double r = std::exp(-6.907755 / (std::max(t60, 1e-4) * rate));
  const double w = kTwoPi * std::clamp(hz, 1.0, rate * 0.49) / rate;
  c1_ = 2.0 * r * std::cos(w);
  c2_ = -r * r;
  gain_ = (1.0 - r * r) * 0.5 / std::max(std::sin(w), 0.05);
}

double Envelope::At(double t, double length) const {
  if (t < 0.0 || t >= length) return 0.0;
  double v = 1.0;
  if (t < attack) {
    v = t / attack;
  } else if (decay > 0.0 && t > attack + hold) {
    v = sustain + (1.0 - sustain) * std::exp(-(t - attack - hold) / decay);
  }
  if (release > 0.0 && t > length - release) v *= (length - t) / release;
  return v;
}

Reverb::Reverb(double rate, double room, double damp, double width)
    : feedback_(0.7 + 0.28 * std::clamp(room, 0.0, 1.0)), damp_(std::clamp(damp, 0.0, 1.0) * 0.4), width_(width) {
  static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kPasses[] = {556, 441, 341, 225};
  const double scale = rate / 44100.0;
  for (int c : kCombs) {
    combsL_.push_back({std::vector<double>(static_cast<size_t>(c * scale)), 0, 0});
    combsR_.push_back({std::vector<double>(static_cast<size_t>((c + 23) * scale)), 0, 0});
  }
  for (int p : kPasses) {
    passesL_.push_back({std::vector<double>(static_cast<size_t>(p * scale)), 0});
    passesR_.push_back({std::vector<double>(static_cast<size_t>((p + 23) * scale)), 0});
  }
}

double Reverb::RunChannel(std::vector<Comb>& combs, std::vector<Allpass>& passes, double in) {
  double out = 0.0;
  for (Comb& c : combs) {
    const double y = c.line[c.at];
    c.store = y * (1.0 - damp_) + c.store * damp_;
    c.line[c.at] = in + c.store * feedback_;
    c.at = (c.at + 1) % c.line.size();
    out += y;
  }
  for (Allpass& p : passes) {
    const double b = p.line[p.at];
    p.line[p.at] = out + b * 0.5;
    p.at = (p.at + 1) % p.line.size();
    out = b - out;
  }
  return out;
}

void Reverb::Process(double inLeft, double inRight, double& outLeft, double& outRight) {
  const double in = (inLeft + inRight) * 0.015;
  const double l = RunChannel(combsL_, passesL_, in), r = RunChannel(combsR_, passesR_, in);
  const double wet1 = 0.5 + width_ / 2, wet2 = (1.0 - width_) / 2;
  outLeft = l * wet1 + r * wet2;
  outRight = r * wet1 + l * wet2;
}

Echo::Echo(double rate, double seconds, double feedback, double tone)
    : line_(std::max<size_t>(1, static_cast<size_t>(seconds * rate))), feedback_(std::clamp(feedback, 0.0, 0.95)), tone_(tone) {}

double Echo::Process(double x) {
  const double delayed = line_[at_];
  low_ += tone_ * (delayed - low_);
  line_[at_] = x + low_ * feedback_;
  at_ = (at_ + 1) % line_.size();
  return low_;
}

Wander::Wander(Rng& rng, double rateHz, double period) {
  static const double kSpread[] = {1.0, 1.73, 2.91};
  for (int i = 0; i < 3; ++i) {
    double f = rateHz * kSpread[i];
    if (period > 0) f = std::max(1.0, std::round(f * period)) / period;
    freq_[i] = f;
    phase_[i] = rng.Uniform() * kTwoPi;
  }
}

double Wander::At(double t) const {
  return (std::sin(kTwoPi * freq_[0] * t + phase_[0]) * 0.5 + std::sin(kTwoPi * freq_[1] * t + phase_[1]) * 0.3 +
          std::sin(kTwoPi * freq_[2] * t + phase_[2]) * 0.2);
}

}  // namespace synth
