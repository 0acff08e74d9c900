// scatter: short grains at random or listed times. Grain kinds:
//   click    a noise burst through a band at freq
//   ping     a decaying tone with two inharmonic overtones (metal tinks, glass shards)
//   knock    a noise tap into two wooden resonances at freq and 1.6 x freq
//   bubble   a tone rising by `rise` x while it fades (bubbles, droplets)
//   crackle  a tiny spike of noise above freq
//   wash     a long swell of pink noise whose lowpass opens with it (waves, spray gusts)
//   pop      an exhaust pop: a dark noise bang over a low thump, overdriven
#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "SoundLayers.h"

namespace synth {
namespace {

// One grain's settings: level is a linear gain, freq is in Hz and len in seconds. len is a time
// scale more than a strict end, as a ping runs for 2.5 x len and a pop for 3 x len. Only bubble
// reads rise.
struct Grain {
  std::string kind;
  double level = 1, freq = 1000, len = 0.05, rise = 1.5;
};

// The decay constant is a quarter of len, so the burst is down to e^-4, about 2%, where it stops.
// As in the other grains, the second loop condition cuts off whatever would run past the buffer,
// and `at` must not be negative.
void AddClick(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  Biquad band;
  band.Set(Biquad::Type::Bandpass, g.freq, 0.9, rate);
  const long long n = static_cast<long long>(g.len * rate);
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double t = static_cast<double>(i) / rate;
    x[at + i] += g.level * band.Process(rng.Signed()) * 2.0 * std::exp(-t / (g.len * 0.25));
  }
}

void AddPing(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  const double ratios[] = {1.0, 2.76, 5.40}, amps[] = {1.0, 0.45, 0.25};
  // One random phase, multiplied by k, shifts the overtones while the fundamental starts at zero,
  // so pings of equal pitch still differ.
  const double phase = rng.Uniform();
  const long long n = static_cast<long long>(g.len * 2.5 * rate);
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      const double f = g.freq * ratios[k];
      // Partials near or above half the sample rate would alias. At 48000 Hz the limit is 21600
      // Hz, so a 5000 Hz ping keeps its 13800 Hz partial and drops the one at 27000 Hz.
      if (f > rate * 0.45) continue;
      v += amps[k] * std::sin(kTwoPi * (f * t + phase * k)) * std::exp(-t * (k + 1) / (g.len * 0.5));
    }
    // Shifted overtones don't start at zero, so a half-millisecond ramp prevents a step at the
    // onset.
    const double attack = std::min(1.0, t / 0.0005);
    x[at + i] += g.level * v * attack;
  }
}

void AddKnock(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  Resonator body, overtone;
  body.Set(g.freq, g.len, rate);
  overtone.Set(g.freq * 1.6, g.len * 0.5, rate);
  const long long n = static_cast<long long>(g.len * 1.2 * rate);
  // The noise excites the resonators for one millisecond, 48 frames at 48000 Hz. After that they
  // are fed zeros and ring by themselves, the overtone with half the body's decay time.
  const long long tap = std::max<long long>(1, rate / 1000);
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double e = i < tap ? rng.Signed() : 0.0;
    x[at + i] += g.level * (body.Process(e) + 0.5 * overtone.Process(e)) * 0.5;
  }
}

void AddBubble(const Grain& g, Rng&, int rate, long long at, std::vector<double>& x) {
  double phase = 0;
  const long long n = static_cast<long long>(g.len * rate);
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = g.freq * std::pow(g.rise, t / g.len);
    // Phase is summed step by step because the pitch changes with each sample. With freq=1000 and
    // rise=1.5 the tone climbs to 1500 Hz as t reaches len.
    phase += f / rate;
    const double env = std::min(1.0, t / 0.002) * std::exp(-t / (g.len * 0.35));
    x[at + i] += g.level * std::sin(kTwoPi * phase) * env;
  }
}

void AddCrackle(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  Biquad high;
  high.Set(Biquad::Type::Highpass, g.freq, 0.707, rate);
  // At least two frames, as a len of 0.0002 s at 8000 Hz would round down to a single one.
  const long long n = std::max<long long>(2, static_cast<long long>(g.len * rate));
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double env = 1.0 - static_cast<double>(i) / n;
    x[at + i] += g.level * high.Process(rng.Signed()) * env * env;
  }
}

void AddWash(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  Noise pink(rng.Next(), Noise::Color::Pink, 0);
  Biquad low;
  const long long n = static_cast<long long>(g.len * rate);
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double u = static_cast<double>(i) / n;
    // The swell rises as a square over the first 30%, peaks at 1, then decays; the last factor
    // brings it to exactly zero at the end, where the exponential alone would stop short.
    const double env = u < 0.3 ? std::pow(u / 0.3, 2.0) : std::exp(-(u - 0.3) * 4.0) * (1.0 - std::pow((u - 0.3) / 0.7, 4.0));
    // The cutoff follows the swell, renewed every 64 frames, and frame 0 sets it before the first
    // sample passes. With freq=1000 it is 450 Hz halfway up the rise (env 0.25) and 1200 Hz at the
    // peak.
    if (i % 64 == 0) low.Set(Biquad::Type::Lowpass, 200.0 + g.freq * env, 0.6, rate);
    x[at + i] += g.level * low.Process(pink.Next()) * env * 3.0;
  }
}

void AddPop(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  Biquad low;
  low.Set(Biquad::Type::Lowpass, g.freq, 0.8, rate);
  const long long n = static_cast<long long>(g.len * 3.0 * rate);
  double phase = 0;
  for (long long i = 0; i < n && at + i < static_cast<long long>(x.size()); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double bang = low.Process(rng.Signed()) * std::exp(-t / (g.len * 0.3));
    // The thump's pitch drops from 105 Hz towards 55 Hz with a 10 ms time constant; freq shapes
    // only the noise bang.
    phase += (55.0 + 50.0 * std::exp(-t / 0.01)) / rate;
    const double thump = std::sin(kTwoPi * phase) * std::exp(-t / (g.len * 0.5));
    // tanh holds the overdriven sum within -1..1 before level applies.
    x[at + i] += g.level * std::tanh(2.5 * (bang * 1.6 + thump * 0.9));
  }
}

void AddGrain(const Grain& g, Rng& rng, int rate, long long at, std::vector<double>& x) {
  // Grains index the buffer from `at` without a lower check of their own, so this is where a start
  // outside it gets dropped.
  if (at < 0 || at >= static_cast<long long>(x.size())) return;
  if (g.kind == "click") AddClick(g, rng, rate, at, x);
  else if (g.kind == "ping") AddPing(g, rng, rate, at, x);
  else if (g.kind == "knock") AddKnock(g, rng, rate, at, x);
  else if (g.kind == "bubble") AddBubble(g, rng, rate, at, x);
  else if (g.kind == "crackle") AddCrackle(g, rng, rate, at, x);
  else if (g.kind == "wash") AddWash(g, rng, rate, at, x);
  else if (g.kind == "pop") AddPop(g, rng, rate, at, x);
}

}  // namespace

void RenderScatter(Params& p, const LayerContext& ctx, double at, std::vector<double>& x) {
  const std::string kind = p.Choice("grain", "click", {"click", "ping", "knock", "bubble", "crackle", "wash", "pop"});
  const int count = static_cast<int>(p.Number("count", 10, 0, 5000));
  // Listed times replace the random ones, making count and shape irrelevant. They are measured
  // from the clip's start, not from `at`.
  std::vector<double> times = p.List("times", 0, 600);
  const double loopSeconds = static_cast<double>(ctx.period) / ctx.rate;
  const double spread = p.Number("spread", ctx.period > 0 ? loopSeconds : 0.5, 0, 600);
  const double shape = p.Number("shape", 1, 0.1, 10);
  const Range freq = p.RangeOf("freq", {800, 3000}, 10, 20000);
  const Range len = p.RangeOf("len", {0.01, 0.05}, 0.0002, 30);
  const double fade = p.Number("fade", 0, -120, 40);
  const double vary = p.Number("vary", 6, 0, 60);
  const double rise = p.Number("rise", 1.5, 0.1, 10);
  Rng rng(ctx.seed);
  if (times.empty()) {
    // A shape above 1 crowds grains towards the start: a draw of 0.5 lands halfway through the
    // spread at shape 1, but a quarter in at shape 2.
    for (int i = 0; i < count; ++i) times.push_back(at + spread * std::pow(rng.Uniform(), shape));
    std::sort(times.begin(), times.end());
  }
  for (double t : times) {
    // Braces evaluate left to right, so freq is always drawn before len. Reordering these draws
    // would change the sound of existing recipes.
    Grain g{kind, 1, rng.Range(freq.lo, freq.hi), rng.Range(len.lo, len.hi), rise};
    const double progress = spread > 0 ? std::clamp((t - at) / spread, 0.0, 1.0) : 0.0;
    // Fade grows with the grain's place in the spread, and vary only ever lowers the level. With
    // fade=-12 and vary=6, a grain halfway through gets between -6 and -12 dB.
    g.level = Db(fade * progress - vary * rng.Uniform());
    // Each grain has its own generator, so how many random numbers one kind uses doesn't disturb
    // the grains after it.
    Rng grainRng(rng.Next());
    if (ctx.period > 0) {
      const long long start = static_cast<long long>(std::fmod(t, loopSeconds) * ctx.rate);
      // Repeating the grain in each period carries its tail across the seam. In a 2 s loop
      // rendered twice, a grain at 1.9 s also starts at 3.9 s, and the first one's tail fills the
      // start of the second period.
      for (long long copy = start; copy < ctx.frames; copy += ctx.period) {
        Rng same = grainRng;  // every repeat of a loop is the same grain
        AddGrain(g, same, ctx.rate, copy, x);
      }
    } else {
      AddGrain(g, grainRng, ctx.rate, static_cast<long long>(t * ctx.rate), x);
    }
  }
}

}  // namespace synth
