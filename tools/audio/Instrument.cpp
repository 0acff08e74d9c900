#include "Instrument.h"

#include <algorithm>
#include <cmath>

namespace synth {

Instrument::Instrument(Params& p, int rate) : rate_(rate) {
  name_ = p.line().words.empty() ? "" : p.line().words[0];
  if (p.line().words.size() != 1) p.Error("instrument needs one name");
  kind_ = p.Choice("kind", "synth", {"synth", "kick", "snare", "clap", "hat", "shaker"});
  const std::string wave = p.Choice("wave", "saw", {"sine", "triangle", "saw", "square", "pulse", "fm"});
  fm_ = wave == "fm";
  if (!fm_) WaveFromName(wave, wave_);
  voices_ = static_cast<int>(p.Number("voices", 1, 1, 7));
  detune_ = p.Number("detune", 0, 0, 100);
  width_ = p.Number("width", 0.5, 0, 1);
  pulseWidth_ = p.Number("pulsewidth", 0.5, 0.05, 0.95);
  octave_ = static_cast<int>(p.Number("octave", 4, 0, 8));
  center_ = p.Number("center", 62, 24, 100);
  env_.attack = p.Number("attack", 0.003, 0.0005, 10);
  env_.decay = p.Number("decay", 0, 0, 20);
  env_.sustain = p.Number("sustain", 1, 0, 1);
  env_.release = p.Number("release", 0.08, 0.001, 10);
  lowpass_ = p.Number("lowpass", 0, 0, 20000);
  resonance_ = p.Number("resonance", 0.8, 0.3, 12);
  envmod_ = p.Number("envmod", 0, 0, 20000);
  filterDecay_ = p.Number("filterdecay", 0.2, 0.005, 10);
  keytrack_ = p.Number("keytrack", 0, 0, 1);
  vibrato_ = p.Number("vibrato", 0, 0, 2);
  vibratoRate_ = p.Number("vibratorate", 5.5, 0.1, 20);
  vibratoDelay_ = p.Number("vibratodelay", 0.25, 0, 5);
  glide_ = p.Number("glide", 0, 0, 2);
  sub_ = p.Has("sub") ? Db(p.Number("sub", -6, -60, 12)) : 0.0;
  drive_ = p.Number("drive", 0, 0, 10);
  breath_ = p.Has("breath") ? Db(p.Number("breath", -20, -80, 0)) : 0.0;
  fmRatio_ = p.Number("fmratio", 1, 0.01, 40);
  fmIndex_ = p.Number("fmindex", 1, 0, 40);
  fmDecay_ = p.Number("fmdecay", 0.5, 0.001, 20);
  punch_ = p.Number("punch", 160, 20, 2000);
  tone_ = p.Number("tone", kind_ == "kick" ? 48 : kind_ == "snare" ? 190 : 7000, 20, 20000);
  decay_ = p.Number("length", kind_ == "hat" ? 0.05 : kind_ == "kick" ? 0.35 : 0.16, 0.005, 5);
  click_ = p.Has("click") ? Db(p.Number("click", -12, -60, 12)) : 0.0;
  snappy_ = Db(p.Number("snappy", 0, -60, 12));
  noiseHp_ = p.Number("noisehp", 1500, 20, 20000);
  level_ = Db(p.Number("level", 0, -80, 20));
  pan_ = p.Number("pan", 0, -1, 1);
  reverb_ = p.Number("reverb", 0, 0, 1);
  delay_ = p.Number("delay", 0, 0, 1);
  duck_ = p.Number("duck", 0, 0, 1);
  humanize_ = p.Number("humanize", 0, 0, 0.05);
  p.Finish();
}

void Instrument::Render(const Note& note, std::vector<float>& left, std::vector<float>& right) const {
  if (kind_ == "synth") RenderSynth(note, left, right);
  else RenderDrum(note, left, right);
}

double Instrument::SynthSample(std::vector<Oscillator>& oscs, double hz, double t, const Note& note, double& fmPhase,
                               double& carrierPhase) const {
  if (fm_) {
    const double index = fmIndex_ * std::exp(-t / fmDecay_) * (0.5 + note.velocity * 0.5);
    const double v = std::sin(kTwoPi * carrierPhase + index * std::sin(kTwoPi * fmPhase));
    carrierPhase += hz / rate_;
    fmPhase += hz * fmRatio_ / rate_;
    carrierPhase -= std::floor(carrierPhase);
    fmPhase -= std::floor(fmPhase);
    return v;
  }
  double v = 0;
  for (int k = 0; k < voices_; ++k) {
    const double spread = voices_ > 1 ? (2.0 * k / (voices_ - 1) - 1.0) : 0.0;
    v += oscs[k].Next(hz * std::pow(2.0, spread * detune_ / 1200.0), rate_);
  }
  return v / std::sqrt(static_cast<double>(voices_));
}

void Instrument::RenderSynth(const Note& note, std::vector<float>& left, std::vector<float>& right) const {
  Rng rng(note.seed);
  std::vector<Oscillator> oscs;
  for (int k = 0; k < voices_; ++k) oscs.emplace_back(wave_, rng.Uniform(), pulseWidth_);
  Oscillator sub(Wave::Sine);
  Noise breath(note.seed + 3, Noise::Color::Pink, 0);
  Biquad filter, dc;
  dc.Set(Biquad::Type::Highpass, 20, 0.7, rate_);
  double fmPhase = 0, carrierPhase = 0;
  const double length = note.gate + env_.release;
  const long long first = static_cast<long long>(note.start * rate_);
  const long long n = static_cast<long long>(length * rate_);
  const double targetHz = NoteHz(note.pitch);
  for (long long i = 0; i < n && first + i < static_cast<long long>(left.size()); ++i) {
    if (first + i < 0) continue;
    const double t = static_cast<double>(i) / rate_;
    double pitch = note.pitch;
    if (glide_ > 0 && note.fromPitch >= 0) pitch = note.pitch + (note.fromPitch - note.pitch) * std::exp(-t / (glide_ / 3.0));
    if (vibrato_ > 0 && t > vibratoDelay_) pitch += vibrato_ * std::min(1.0, (t - vibratoDelay_) / 0.3) * std::sin(kTwoPi * vibratoRate_ * t);
    const double hz = NoteHz(pitch);
    double v = SynthSample(oscs, hz, t, note, fmPhase, carrierPhase);
    if (sub_ > 0) v += sub_ * sub.Next(hz * 0.5, rate_);
    if (breath_ > 0) v += breath_ * breath.Next();
    if (lowpass_ > 0 && i % 16 == 0) {
      const double cutoff = lowpass_ * std::pow(targetHz / 261.6, keytrack_) + envmod_ * note.velocity * std::exp(-t / filterDecay_);
      filter.Set(Biquad::Type::Lowpass, cutoff, resonance_, rate_);
    }
    if (lowpass_ > 0) v = filter.Process(v);
    v = dc.Process(SoftClip(v, drive_));
    // The envelope runs over the held part; the release fades from wherever it got to.
    const double held = env_.At(std::min(t, note.gate), note.gate + 1e9);
    const double release = t < note.gate ? 1.0 : std::max(0.0, 1.0 - (t - note.gate) / env_.release);
    const double out = v * held * release * note.velocity;
    const double spread = voices_ > 1 ? width_ * 0.3 : 0.0;
    left[first + i] += out * (1.0 + spread * std::sin(kTwoPi * 0.3 * t));
    right[first + i] += out * (1.0 - spread * std::sin(kTwoPi * 0.3 * t));
  }
}

void Instrument::RenderDrum(const Note& note, std::vector<float>& left, std::vector<float>& right) const {
  Noise noise(note.seed, Noise::Color::White, 0);
  Biquad high, band, body;
  high.Set(Biquad::Type::Highpass, kind_ == "snare" || kind_ == "clap" ? noiseHp_ : tone_, 0.7, rate_);
  band.Set(Biquad::Type::Bandpass, kind_ == "clap" ? 1200 : kind_ == "shaker" ? 6500 : 9000, 0.8, rate_);
  body.Set(Biquad::Type::Lowpass, kind_ == "kick" ? 4000 : 12000, 0.7, rate_);
  const long long first = static_cast<long long>(note.start * rate_);
  const long long n = static_cast<long long>((decay_ * 5.0 + 0.02) * rate_);
  double phase = 0;
  for (long long i = 0; i < n && first + i < static_cast<long long>(left.size()); ++i) {
    if (first + i < 0) continue;
    const double t = static_cast<double>(i) / rate_;
    double v = 0;
    if (kind_ == "kick") {
      phase += (tone_ + (punch_ - tone_) * std::exp(-t / 0.03)) / rate_;
      v = std::sin(kTwoPi * phase) * std::exp(-t / decay_) * std::min(1.0, t / 0.001);
      v += click_ * body.Process(noise.Next()) * std::exp(-t / 0.004);
      v = SoftClip(v, drive_);
    } else if (kind_ == "snare") {
      phase += tone_ * (1.0 + 0.5 * std::exp(-t / 0.01)) / rate_;
      v = 0.6 * std::sin(kTwoPi * phase) * std::exp(-t / (decay_ * 0.4));
      v += snappy_ * high.Process(noise.Next()) * std::exp(-t / decay_) * 0.8;
    } else if (kind_ == "clap") {
      const double burst = std::fmod(t, 0.011);
      const double env = t < 0.033 ? std::exp(-burst / 0.003) : std::exp(-(t - 0.033) / decay_);
      v = band.Process(high.Process(noise.Next())) * env * 2.5;
    } else if (kind_ == "hat") {
      v = band.Process(high.Process(noise.Next())) * std::exp(-t / decay_) * 2.0;
    } else {  // shaker
      const double env = std::min(1.0, t / 0.012) * std::exp(-t / decay_);
      v = band.Process(noise.Next()) * env * 2.0;
    }
    v *= note.velocity;
    left[first + i] += v;
    right[first + i] += v;
  }
}

}  // namespace synth
