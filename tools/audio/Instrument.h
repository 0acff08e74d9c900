#pragma once
// The instruments of a music recipe. "synth" is a subtractive/FM voice for every pitched
// part (bass, pads, plucks, keys, leads, bells); the drum kinds make their hits from tones
// and noise. Each note is rendered on its own into the instrument's stereo bus.
#include <cstdint>
#include <string>
#include <vector>

#include "Dsp.h"
#include "RecipeText.h"

namespace synth {

struct Note {
  double start = 0;     // seconds
  double gate = 0.1;    // seconds held
  double pitch = 60;    // MIDI number (fractional allowed)
  double velocity = 0.8;
  double fromPitch = -1;  // glide start (monophonic instruments), -1 for none
  std::uint64_t seed = 1;
};

class Instrument {
 public:
  // Reads the settings of an "instrument NAME kind=..." line.
  Instrument(Params& p, int rate);
  const std::string& name() const { return name_; }
  const std::string& kind() const { return kind_; }
  int octave() const { return octave_; }
  double center() const { return center_; }
  double glide() const { return glide_; }
  double level() const { return level_; }
  double pan() const { return pan_; }
  double reverbSend() const { return reverb_; }
  double delaySend() const { return delay_; }
  double duck() const { return duck_; }
  double humanize() const { return humanize_; }
  // Adds the note to the bus (left, right), which is long enough for its release.
  void Render(const Note& note, std::vector<float>& left, std::vector<float>& right) const;

 private:
  void RenderSynth(const Note& note, std::vector<float>& left, std::vector<float>& right) const;
  void RenderDrum(const Note& note, std::vector<float>& left, std::vector<float>& right) const;
  double SynthSample(std::vector<Oscillator>& oscs, double hz, double t, const Note& note, double& fmPhase,
                     double& carrierPhase) const;

  std::string name_, kind_;
  int rate_;
  // synth
  Wave wave_ = Wave::Saw;
  bool fm_ = false;
  int voices_ = 1, octave_ = 4;
  double detune_ = 0, width_ = 0.5, pulseWidth_ = 0.5;
  Envelope env_;
  double lowpass_ = 0, resonance_ = 0.8, envmod_ = 0, filterDecay_ = 0.2, keytrack_ = 0;
  double vibrato_ = 0, vibratoRate_ = 5.5, vibratoDelay_ = 0.25, glide_ = 0, sub_ = 0, drive_ = 0, breath_ = 0;
  double fmRatio_ = 1, fmIndex_ = 1, fmDecay_ = 0.5, center_ = 62;
  // drums
  double punch_ = 160, tone_ = 50, decay_ = 0.3, click_ = 0, snappy_ = 1, noiseHp_ = 1500;
  // mix
  double level_ = 1, pan_ = 0, reverb_ = 0, delay_ = 0, duck_ = 0, humanize_ = 0;
};

}  // namespace synth
