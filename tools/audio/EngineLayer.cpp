// engine: the sound of a combustion engine at one speed, made the way an exhaust makes it.
// Every firing sends a pressure pulse down the pipe: a short rounded bump whose train has
// harmonics at the firing frequency and its multiples. No two firings are alike: each
// cylinder is a little stronger or weaker (cylvar), every firing varies (variation) and
// comes a little early or late (jitter), and whole engine cycles swell and sag (lope, the
// lumpy idle). The pipe's resonances colour the pulses (formants), the combustion itself
// adds a roar of noise that follows the pulses, the intake a steady hiss, overrun makes
// crackles, a gearbox or supercharger whine can ride on top, and a rumble at half the
// firing frequency gives the burble of two banks that do not pulse alike.
// In a loop the firing frequency is set so that a whole number of engine cycles fits, and
// every random choice repeats with the loop, so it runs into its start without a seam.
#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "SoundLayers.h"

namespace synth {
namespace {

struct EngineSettings {
  Glide fire{100, 100};
  double glide = 1;
  int cylinders = 8;
  double pulse = 0.0008, jitter = 0.015, variation = 0.12, cylvar = 0.1, lope = 0.0;
  std::vector<double> formants;
  double formantq = 4, formantmix = 0.5;
  double roar = -120, hiss = -120, crackle = 0, whine = -120, whineratio = 6, rumble = -120;
  Range roarband{400, 3000}, hissband{1500, 6000};
};

EngineSettings ReadEngine(Params& p, const LayerContext& ctx) {
  EngineSettings e;
  e.fire = p.GlideOf("fire", 100, 5, 2000);
  e.glide = p.Number("glide", static_cast<double>(ctx.frames) / ctx.rate, 0.001, 600);
  e.cylinders = static_cast<int>(p.Number("cylinders", 8, 1, 16));
  e.pulse = p.Number("pulse", 0.0008, 0.00005, 0.02);
  e.jitter = p.Number("jitter", 0.015, 0, 0.3);
  e.variation = p.Number("variation", 0.12, 0, 1);
  e.cylvar = p.Number("cylvar", 0.1, 0, 1);
  e.lope = p.Number("lope", 0, 0, 1);
  e.formants = p.List("formants", 20, 20000);
  e.formantq = p.Number("formantq", 4, 0.3, 50);
  e.formantmix = p.Number("formantmix", 0.5, 0, 1);
  e.roar = p.Number("roar", -120, -120, 20);
  e.roarband = p.RangeOf("roarband", {400, 3000}, 20, 20000);
  e.hiss = p.Number("hiss", -120, -120, 20);
  e.hissband = p.RangeOf("hissband", {1500, 6000}, 20, 20000);
  e.crackle = p.Number("crackle", 0, 0, 1);
  e.whine = p.Number("whine", -120, -120, 20);
  e.whineratio = p.Number("whineratio", 6, 0.1, 50);
  e.rumble = p.Number("rumble", -120, -120, 20);
  return e;
}

// A repeatable random number in -1..1 for an index (the same firing in every repeat).
double Hash(std::uint64_t seed, long long index) {
  Rng rng(seed * 1000003ull + static_cast<std::uint64_t>(index));
  return rng.Signed();
}

struct Firing {
  double time;      // seconds
  double strength;  // relative amplitude
  bool crackles;
};

// The firing times: at the (gliding) firing frequency, with the roughness of the settings.
std::vector<Firing> Firings(const EngineSettings& e, const LayerContext& ctx, double at, double& fireHz) {
  std::vector<Firing> out;
  const double seconds = static_cast<double>(ctx.frames) / ctx.rate;
  const double loopSeconds = static_cast<double>(ctx.period) / ctx.rate;
  long long perLoop = 0;
  fireHz = e.fire.from;
  if (ctx.period > 0) {
    const long long cycles = std::max(1ll, std::llround(loopSeconds * e.fire.from / e.cylinders));
    perLoop = cycles * e.cylinders;
    fireHz = perLoop / loopSeconds;
  }
  double t = 0;
  for (long long k = 0; t < seconds + 0.05; ++k) {
    const long long id = perLoop > 0 ? k % perLoop : k;
    const double period = 1.0 / (ctx.period > 0 ? fireHz : e.fire.At(std::max(t - at, 0.0) / e.glide));
    const long long cycle = id / e.cylinders;
    const double strength = 1.0 + e.cylvar * Hash(ctx.seed + 11, id % e.cylinders) + e.variation * Hash(ctx.seed + 13, id) +
                            e.lope * Hash(ctx.seed + 17, cycle);
    const bool crackles = e.crackle > 0 && 0.5 + 0.5 * Hash(ctx.seed + 19, id) < e.crackle;
    out.push_back({t + e.jitter * period * Hash(ctx.seed + 23, id), std::max(strength, 0.05), crackles});
    t += period;
  }
  return out;
}

void AddPulses(const std::vector<Firing>& firings, const EngineSettings& e, const LayerContext& ctx,
               std::vector<double>& pulses, std::vector<double>& roarEnvelope) {
  const long long width = static_cast<long long>(e.pulse * 10.0 * ctx.rate);
  for (const Firing& f : firings) {
    const long long first = static_cast<long long>(std::ceil(f.time * ctx.rate));
    for (long long i = std::max(first, 0ll); i < first + width * 3 && i < ctx.frames; ++i) {
      const double tau = (static_cast<double>(i) / ctx.rate - f.time) / e.pulse;
      if (tau < 0) continue;
      if (i < first + width) pulses[i] += f.strength * tau * std::exp(1.0 - tau);
      roarEnvelope[i] += f.strength * std::exp(-tau / 3.0);
    }
  }
}

void AddCrackles(const std::vector<Firing>& firings, const LayerContext& ctx, std::vector<double>& x) {
  Rng rng(ctx.seed + 29);
  Biquad high;
  high.Set(Biquad::Type::Highpass, 1800, 0.7, ctx.rate);
  for (const Firing& f : firings) {
    if (!f.crackles) continue;
    const long long start = static_cast<long long>((f.time + 0.002) * ctx.rate);
    const long long n = static_cast<long long>(0.004 * ctx.rate);
    for (long long i = 0; i < n && start + i < ctx.frames; ++i) {
      if (start + i < 0) continue;
      x[start + i] += 0.8 * high.Process(rng.Signed()) * std::exp(-static_cast<double>(i) / (n * 0.3));
    }
  }
}

double BandNoise(Noise& noise, Biquad& low, Biquad& high) { return low.Process(high.Process(noise.Next())); }

}  // namespace

void RenderEngine(Params& p, const LayerContext& ctx, double at, std::vector<double>& x) {
  const EngineSettings e = ReadEngine(p, ctx);
  double fireHz = 0;
  const std::vector<Firing> firings = Firings(e, ctx, at, fireHz);
  std::vector<double> pulses(x.size(), 0.0), roarEnvelope(x.size(), 0.0);
  AddPulses(firings, e, ctx, pulses, roarEnvelope);
  std::vector<Biquad> formants(e.formants.size());
  for (size_t f = 0; f < formants.size(); ++f) formants[f].Set(Biquad::Type::Bandpass, e.formants[f], e.formantq, ctx.rate);
  Noise roarNoise(ctx.seed + 31, Noise::Color::White, ctx.period), hissNoise(ctx.seed + 37, Noise::Color::Pink, ctx.period);
  Biquad roarLow, roarHigh, hissLow, hissHigh, dc;
  roarLow.Set(Biquad::Type::Lowpass, e.roarband.hi, 0.7, ctx.rate);
  roarHigh.Set(Biquad::Type::Highpass, e.roarband.lo, 0.7, ctx.rate);
  hissLow.Set(Biquad::Type::Lowpass, e.hissband.hi, 0.7, ctx.rate);
  hissHigh.Set(Biquad::Type::Highpass, e.hissband.lo, 0.7, ctx.rate);
  dc.Set(Biquad::Type::Highpass, 25, 0.7, ctx.rate);
  const double roar = Db(e.roar), hiss = Db(e.hiss), whine = Db(e.whine), rumble = Db(e.rumble);
  double whinePhase = 0, rumblePhase = 0;
  const double loopSeconds = static_cast<double>(ctx.period) / ctx.rate;
  const auto snap = [&](double hz) { return ctx.period > 0 ? std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds : hz; };
  for (size_t i = 0; i < x.size(); ++i) {
    const double hz = ctx.period > 0 ? fireHz : e.fire.At(std::max(static_cast<double>(i) / ctx.rate - at, 0.0) / e.glide);
    double v = pulses[i];
    if (!formants.empty()) {
      double shaped = 0;
      for (Biquad& f : formants) shaped += f.Process(pulses[i]);
      v = v * (1.0 - e.formantmix) + shaped * e.formantmix * 2.0;
    }
    v += roar * BandNoise(roarNoise, roarLow, roarHigh) * roarEnvelope[i] * 0.5;
    v += hiss * BandNoise(hissNoise, hissLow, hissHigh);
    whinePhase += snap(hz * e.whineratio) / ctx.rate;
    rumblePhase += hz * 0.5 / ctx.rate;  // the two banks' uneven pulses: half the firing rate
    v += whine * 0.2 * std::sin(kTwoPi * whinePhase) + rumble * 0.3 * std::sin(kTwoPi * rumblePhase);
    x[i] = dc.Process(v);
  }
  AddCrackles(firings, ctx, x);
}

}  // namespace synth
