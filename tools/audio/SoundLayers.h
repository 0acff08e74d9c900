#pragma once
// The layers a sound recipe is built from. Each renders one mono signal that the clip
// places (level, pan) in its mix:
//   tone     an oscillator (sine, triangle, saw, square, pulse) with glide, vibrato,
//            harmonics and detune
//   noise    white, pink or brown noise, optionally through wandering resonant bands,
//            with flutter and tremolo
//   modes    a struck object: resonant modes excited by a short noise strike (metal,
//            glass, wood, bells)
//   fm       a frequency-modulated bell or chime
//   scatter  many short grains at random (or listed) times: debris, shards, bubbles,
//            crackles, droplets, waves, pops
//   engine   a combustion engine: exhaust pulses at the firing frequency with roughness,
//            exhaust formants, combustion roar, intake hiss, crackle and whine
// Every layer also takes at, dur, level (dB), the envelope (attack, hold, decay,
// sustain, release), filters (lowpass, highpass, bandpass with q; glides a>b over sweep
// seconds) and drive. A loop's layers repeat with the loop's period.
#include <cstdint>
#include <vector>

#include "RecipeText.h"

namespace synth {

struct LayerContext {
  int rate = 48000;
  long long frames = 0;  // frames to render
  long long period = 0;  // the loop's length in frames; 0 for a clip that plays once
  std::uint64_t seed = 1;
};

// Adds the layer described by the line to out (mono, ctx.frames long).
void RenderLayer(Params& p, const LayerContext& ctx, std::vector<double>& out);

// The layer keywords.
bool IsLayerKeyword(const std::string& keyword);

}  // namespace synth
