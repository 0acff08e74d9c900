/*
 * Renders one layer line of a sound recipe and adds it to a mono buffer. RenderLayer reads the
 * settings shared by all layers, lets the generator named by the keyword fill a scratch buffer,
 * and then Finish filters, drives and shapes that buffer into the output. A positive period in the
 * LayerContext means a loop: time folds back to the first period and steady frequencies are
 * rounded to whole cycles, so that the end meets the start. Shared settings have to be read first,
 * because several generators take defaults from the layer's duration.
 */
#include "SoundLayers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Dsp.h"

namespace synth {
namespace {

// --- what every layer shares ---

struct Filters {
  // A glide that starts at 0 means the filter is off; ApplyFilters skips it.
  Glide lowpass{0, 0}, highpass{0, 0}, bandpass{0, 0};
  double q = 0.707, sweep = 0;
};

// Settings every layer has, with times in seconds and gain already converted from dB to a linear
// factor.
struct Common {
  double at = 0, dur = 0, gain = 1, drive = 0;
  Envelope env;
  Filters filters;
};

Common ReadCommon(Params& p, const LayerContext& ctx) {
  Common c;
  // A loop is measured by its period, as ctx.frames may span several repeats.
  const double clipSeconds = static_cast<double>(ctx.period > 0 ? ctx.period : ctx.frames) / ctx.rate;
  c.at = p.Number("at", 0, 0, 600);
  // By default a layer lasts to the clip's end: at=0.5 in a 2 s clip gives 1.5 s. The max keeps a
  // start beyond the end from giving a negative duration.
  c.dur = p.Number("dur", std::max(clipSeconds - c.at, 0.0), 0, 600);
  c.gain = Db(p.Number("level", 0, -120, 40));
  c.drive = p.Number("drive", 0, 0, 10);
  const bool loop = ctx.period > 0;
  // One-shot layers get short ramps against clicks at their edges. Loops default to none, because
  // the envelope restarts with each period and a ramp would be heard at every seam.
  c.env.attack = p.Number("attack", loop ? 0 : 0.002, 0, 60);
  c.env.hold = p.Number("hold", 0, 0, 60);
  c.env.decay = p.Number("decay", 0, 0, 60);
  c.env.sustain = p.Number("sustain", 0, 0, 1);
  c.env.release = p.Number("release", loop ? 0 : 0.005, 0, 60);
  c.filters.lowpass = p.GlideOf("lowpass", 0, 10, 24000);
  c.filters.highpass = p.GlideOf("highpass", 0, 10, 24000);
  c.filters.bandpass = p.GlideOf("bandpass", 0, 10, 24000);
  c.filters.q = p.Number("q", 0.707, 0.1, 100);
  c.filters.sweep = p.Number("sweep", c.dur, 0.001, 600);
  // A loop layer fills the whole period, whatever at and dur say.
  if (loop) {
    c.at = 0;
    c.dur = clipSeconds;
  }
  return c;
}

// Time within the layer, in seconds; loops fold every repeat onto the first.
double LocalTime(long long i, const LayerContext& ctx, const Common& c) {
  // With a period of 96000 at 48000 Hz, frame 100000 folds to 4000, or 0.083 s. For a one-shot the
  // result is negative before the layer starts.
  if (ctx.period > 0) return static_cast<double>(i % ctx.period) / ctx.rate;
  return static_cast<double>(i) / ctx.rate - c.at;
}

void ApplyFilters(const Filters& f, const LayerContext& ctx, const Common& c, std::vector<double>& x) {
  struct Stage {
    Biquad::Type type;
    Glide glide;
    Biquad biquad;
  };
  // The filters run in series, highpass, lowpass, then bandpass, each over the whole buffer before
  // the next.
  std::vector<Stage> stages;
  if (f.highpass.from > 0) stages.push_back({Biquad::Type::Highpass, f.highpass, {}});
  if (f.lowpass.from > 0) stages.push_back({Biquad::Type::Lowpass, f.lowpass, {}});
  if (f.bandpass.from > 0) stages.push_back({Biquad::Type::Bandpass, f.bandpass, {}});
  for (Stage& s : stages) {
    for (size_t i = 0; i < x.size(); ++i) {
      // Coefficients are set at frame 0 and, for a gliding cutoff only, again every 32 frames. The
      // filter's memory carries on between updates.
      if (i % 32 == 0 && (i == 0 || s.glide.glides())) {
        const double t = LocalTime(static_cast<long long>(i), ctx, c);
        // Only the bandpass uses the full q. The others stop at 2, so a high q meant for a narrow
        // band doesn't raise a sharp peak at their cutoffs.
        s.biquad.Set(s.type, s.glide.At(t / f.sweep), s.type == Biquad::Type::Bandpass ? f.q : std::min(f.q, 2.0), ctx.rate);
      }
      x[i] = s.biquad.Process(x[i]);
    }
  }
}

// Drive comes before the envelope and gain, so the amount of distortion stays the same as the
// layer fades or is turned down. The result is added to out, leaving what is already there.
void Finish(const Common& c, const LayerContext& ctx, std::vector<double>& x, std::vector<double>& out) {
  ApplyFilters(c.filters, ctx, c, x);
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = LocalTime(static_cast<long long>(i), ctx, c);
    const double env = ctx.period > 0 ? c.env.At(t, c.dur) : c.env.At(t, c.dur);
    out[i] += SoftClip(x[i], c.drive) * env * c.gain;
  }
}

// A frequency that repeats a whole number of times in a loop.
double Snap(double hz, const LayerContext& ctx) {
  if (ctx.period <= 0) return hz;
  const double seconds = static_cast<double>(ctx.period) / ctx.rate;
  // In a 0.5 s loop 440.7 Hz makes 220.35 cycles, which round to 220 and give 440 Hz. At least one
  // cycle is kept, so a very low pitch doesn't round to 0 Hz.
  return std::max(1.0, std::round(hz * seconds)) / seconds;
}

bool Active(long long i, const LayerContext& ctx, const Common& c) {
  if (ctx.period > 0) return true;
  const double t = static_cast<double>(i) / ctx.rate;
  return t >= c.at && t < c.at + c.dur;
}

// --- tone ---

void Tone(Params& p, const LayerContext& ctx, const Common& c, std::vector<double>& x) {
  Wave wave = Wave::Sine;
  if (!WaveFromName(p.Choice("wave", "sine", {"sine", "triangle", "saw", "square", "pulse"}), wave)) return;
  const Glide freq = p.GlideOf("freq", 440, 1, 20000);
  const double glide = p.Number("glide", c.dur, 0.0001, 600);
  const double vibrato = p.Number("vibrato", 0, 0, 12);
  const double vibrate = p.Number("vibrate", 5.5, 0.1, 40);
  std::vector<double> harmonics = p.List("harmonics", 0, 10);
  if (harmonics.empty()) harmonics = {1.0};
  const double detune = p.Number("detune", 0, 0, 100);
  const double width = p.Number("width", 0.5, 0.05, 0.95);
  std::vector<Oscillator> oscs;
  // With detune the list doubles: for three harmonics, oscillators 0 to 2 are the plain ones and 3
  // to 5 their detuned twins. Each keeps its own phase, so they must not be shared.
  for (size_t h = 0; h < harmonics.size() * (detune > 0 ? 2 : 1); ++h) oscs.emplace_back(wave, 0.0, width);
  for (long long i = 0; i < ctx.frames; ++i) {
    if (!Active(i, ctx, c)) continue;
    const double t = LocalTime(i, ctx, c);
    // Vibrato is in semitones; a depth of 1 swings the pitch by a factor of 1.059 either way.
    double f = freq.At(t / glide) * std::pow(2.0, vibrato / 12.0 * std::sin(kTwoPi * vibrate * t));
    // Only a steady pitch is fitted to the loop here, since rounding a moving one would turn it
    // into audible steps. Whole multiples of a fitted pitch fit as well, so the harmonics need no
    // rounding.
    if (!freq.glides() && vibrato == 0) f = Snap(f, ctx);
    double v = 0;
    for (size_t h = 0; h < harmonics.size(); ++h) {
      v += harmonics[h] * oscs[h].Next(f * (h + 1), ctx.rate);
      // A detuned twin needs its own rounding: 5 cents above 440 Hz is 441.27 Hz, which becomes
      // 441.5 Hz in a 2 s loop.
      if (detune > 0) v += harmonics[h] * oscs[h + harmonics.size()].Next(Snap(f * (h + 1) * std::pow(2.0, detune / 1200.0), ctx), ctx.rate);
    }
    x[i] = detune > 0 ? v * 0.5 : v;
  }
}

// --- noise ---

Noise::Color ColorOf(Params& p) {
  const std::string color = p.Choice("color", "white", {"white", "pink", "brown"});
  return color == "pink" ? Noise::Color::Pink : color == "brown" ? Noise::Color::Brown : Noise::Color::White;
}

void NoiseLayer(Params& p, const LayerContext& ctx, const Common& c, std::vector<double>& x) {
  Noise noise(ctx.seed, ColorOf(p), ctx.period);
  const std::vector<double> bands = p.List("bands", 20, 20000);
  const double bandq = p.Number("bandq", 8, 0.5, 100);
  const double wander = p.Number("wander", 0, 0, 0.9);
  const double wanderRate = p.Number("wanderrate", 0.5, 0.01, 50);
  const double flutter = p.Number("flutter", 0, 0, 200);
  const double flutterDepth = p.Number("flutterdepth", 0.5, 0, 1);
  const double tremolo = p.Number("tremolo", 0, 0, 200);
  const double tremoloDepth = p.Number("tremolodepth", 0.5, 0, 1);
  const double bandMix = p.Number("bandmix", 1, 0, 1);
  // A seed apart from the noise's own keeps the band movement from following the noise samples.
  Rng rng(ctx.seed ^ 0xABCDEFull);
  const double period = static_cast<double>(ctx.period) / ctx.rate;
  std::vector<Biquad> filters(bands.size());
  std::vector<Wander> wanders;
  for (size_t b = 0; b < bands.size(); ++b) wanders.emplace_back(rng, wanderRate, period);
  const Wander flutterWander(rng, std::max(flutter, 0.01), period);
  // The floor keeps the rate positive when tremolo is off; the value is then not used.
  const double tremoloHz = Snap(std::max(tremolo, 0.01), ctx);
  for (long long i = 0; i < ctx.frames; ++i) {
    // Noise is drawn even while the layer is silent, so moving `at` doesn't change which sample
    // falls on which frame.
    const double n = noise.Next();
    if (!Active(i, ctx, c)) continue;
    const double t = LocalTime(i, ctx, c);
    double v = n;
    if (!bands.empty()) {
      double sum = 0;
      for (size_t b = 0; b < bands.size(); ++b) {
        // Wander shifts the band's centre in proportion: with wander=0.2, a wander value of 0.5
        // moves 1000 Hz to 1100 Hz.
        if (i % 32 == 0) filters[b].Set(Biquad::Type::Bandpass, bands[b] * (1.0 + wander * wanders[b].At(t)), bandq, ctx.rate);
        // A narrower band lets less noise through, and the square root makes up for it: bandq=16
        // is raised by 4.
        sum += filters[b].Process(n) * std::sqrt(bandq);
      }
      v = sum * bandMix + n * (1.0 - bandMix);
    }
    if (flutter > 0) v *= 1.0 - flutterDepth * (0.5 + 0.5 * flutterWander.At(t));
    // The gain only dips, never rises above 1. At a depth of 0.5 it moves between 1 and 0.5.
    if (tremolo > 0) v *= 1.0 - tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * tremoloHz * t));
    x[i] = v;
  }
}

// --- modes ---

void Modes(Params& p, const LayerContext& ctx, const Common& c, std::vector<double>& x) {
  std::vector<double> freqs = p.List("freqs", 10, 20000);
  std::vector<double> decays = p.List("decays", 0.001, 30);
  std::vector<double> amps = p.List("amps", 0, 10);
  const double decay = p.Number("t60", 0.5, 0.001, 30);
  const double damping = p.Number("damping", 0.5, 0, 4);
  const double spread = p.Number("spread", 0, 0, 0.5);
  const double strike = p.Number("strike", 0.002, 0.0001, 1);
  const double hardness = p.Number("hardness", 8000, 50, 20000);
  // This must come before the loop below, which divides by the listed frequencies relative to
  // freqs[0].
  if (freqs.empty()) return p.Error("modes needs freqs=f1,f2,...");
  Rng rng(ctx.seed);
  std::vector<Resonator> modes(freqs.size());
  std::vector<double> gains(freqs.size());
  for (size_t m = 0; m < freqs.size(); ++m) {
    const double f = freqs[m] * (1.0 + spread * rng.Signed());
    // Modes without a listed decay die faster the higher they lie. With t60=0.5, damping=0.5 and
    // freqs=400,1600, the second rings for 0.5 * sqrt(400 / 1600) = 0.25 s; damping=0 gives them
    // all the same time.
    const double t60 = m < decays.size() ? decays[m] : decay * std::pow(freqs[0] / freqs[m], damping);
    modes[m].Set(f, t60, ctx.rate);
    // Unlisted gains fall off as 1, 1/2, 1/3 by position in the list.
    gains[m] = m < amps.size() ? amps[m] : 1.0 / (1.0 + m);
  }
  Biquad tone;
  tone.Set(Biquad::Type::Lowpass, hardness, 0.707, ctx.rate);
  Noise noise(ctx.seed + 7, Noise::Color::White, 0);
  const long long start = static_cast<long long>(c.at * ctx.rate);
  for (long long i = start; i < ctx.frames; ++i) {
    const double t = static_cast<double>(i - start) / ctx.rate;
    // The strike is noise fading linearly to nothing, dulled by the hardness lowpass. Zeros go in
    // afterwards so the lowpass can ring out instead of being cut off.
    const double excite = t < strike ? tone.Process(noise.Next() * (1.0 - t / strike)) : tone.Process(0.0);
    double v = 0;
    for (size_t m = 0; m < modes.size(); ++m) v += gains[m] * modes[m].Process(excite);
    x[i] = v;
  }
}

// --- fm ---

void Fm(Params& p, const LayerContext& ctx, const Common& c, std::vector<double>& x) {
  const Glide freq = p.GlideOf("freq", 440, 1, 20000);
  const double glide = p.Number("glide", c.dur, 0.0001, 600);
  const double ratio = p.Number("ratio", 3.5, 0.01, 40);
  const Glide index = p.GlideOf("index", 2, 0, 50);
  const double indexDecay = p.Number("indexdecay", 0, 0, 60);
  double carrier = 0, modulator = 0;
  for (long long i = 0; i < ctx.frames; ++i) {
    if (!Active(i, ctx, c)) continue;
    const double t = LocalTime(i, ctx, c);
    const double f = Snap(freq.At(t / glide), ctx);
    // With indexdecay the first value is added on top of the second: index=4>1 starts at 5 and
    // settles at 1. The other branch can't divide by zero, since a one-shot with no duration has
    // no active frames and a loop lasts its period.
    const double idx = indexDecay > 0 ? index.from * std::exp(-t / indexDecay) + index.to : index.At(t / c.dur);
    x[i] = std::sin(kTwoPi * carrier + idx * std::sin(kTwoPi * modulator));
    carrier += f / ctx.rate;
    modulator += Snap(f * ratio, ctx) / ctx.rate;
    // Phases count cycles, so dropping whole ones leaves the sine unchanged and keeps precision
    // over long clips.
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
}

}  // namespace

// These are defined in other source files and declared only here, so a changed signature must be
// changed in both places or linking fails.
void RenderScatter(Params& p, const LayerContext& ctx, double at, std::vector<double>& x);
void RenderEngine(Params& p, const LayerContext& ctx, double at, std::vector<double>& x);

// Keep this list in step with the chain in RenderLayer: a keyword accepted here but not handled
// there would render silence without an error.
bool IsLayerKeyword(const std::string& keyword) {
  return keyword == "tone" || keyword == "noise" || keyword == "modes" || keyword == "fm" || keyword == "scatter" ||
         keyword == "engine";
}

void RenderLayer(Params& p, const LayerContext& ctx, std::vector<double>& out) {
  Common c = ReadCommon(p, ctx);
  std::vector<double> x(static_cast<size_t>(ctx.frames), 0.0);
  const std::string& kind = p.line().keyword;
  if (kind == "tone") Tone(p, ctx, c, x);
  else if (kind == "noise") NoiseLayer(p, ctx, c, x);
  else if (kind == "modes") Modes(p, ctx, c, x);
  else if (kind == "fm") Fm(p, ctx, c, x);
  else if (kind == "scatter") RenderScatter(p, ctx, c.at, x);
  else if (kind == "engine") RenderEngine(p, ctx, c.at, x);
  // This has to follow the generator, which reads its own parameters from the same line.
  p.Finish();
  Finish(c, ctx, x, out);
}

}  // namespace synth
