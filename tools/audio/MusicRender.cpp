/*
 * Turns the lines of a music recipe into one block of normalised samples. RenderMusic reads the
 * header into a Song first, because instruments need its rate and tracks its bar count, then
 * collects instruments, chords and tracks from the body. MixSong drives the sound: TrackNotes
 * expands step patterns into timed notes, MixInstruments renders them into the shared Buses,
 * Returns adds echo and reverb, and the result is folded for loops, scaled and interleaved.
 * Problems go to Errors while parsing and rendering carry on with defaults.
 */
#include "MusicRender.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Dsp.h"
#include "Instrument.h"

namespace synth {
namespace {

// The default is a C major triad, which is also what a piece without chords plays over.
struct Chord {
  int root = 0;  // pitch class
  std::vector<int> intervals{0, 4, 7};
};

struct Song {
  double tempo = 120, swing = 0, delayBeats = 0.75, feedback = 0.35, reverbRoom = 0.6, reverbReturn = 0.3, tail = 2;
  int bars = 8, rate = 48000, channels = 2;
  bool loop = true, stream = false;
  // Kept as a linear gain, whereas level stays as given in the recipe and goes through Db only in
  // MixSong.
  double peak = Db(-1), level = 0;
  std::uint64_t seed = 1;
  std::vector<std::vector<Chord>> chords;  // per bar: one, or several splitting the bar
  // Seconds in a bar of four beats: 2.0 at tempo 120.
  double bar() const { return 4.0 * 60.0 / tempo; }
};

struct Track {
  const Instrument* instrument = nullptr;
  std::vector<std::pair<int, int>> bars;      // inclusive ranges, 1-based
  std::vector<std::vector<std::string>> pattern;  // bars of step tokens
  std::string where;
  int index = 0;  // among the piece's tracks: seeds its random timing
};

// Keys are what follows the root and accidental in a symbol, so the empty key is the plain major
// chord. Ninths are stored as 14, not 2, and DegreeInterval looks for both forms.
const std::map<std::string, std::vector<int>>& Qualities() {
  static const std::map<std::string, std::vector<int>> q = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}}, {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}}, {"7sus4", {0, 5, 7, 10}}};
  return q;
}

// The semitones above the chord's root of a chord degree (1 root, 3 third, 5 fifth,
// 7 seventh, 8 octave, 9 ninth, ... 2, 4 and 6 from the scale).
int DegreeInterval(const Chord& c, int degree) {
  // Degrees repeat every seven steps: 9 gives octave 1 and step 2, 15 gives octave 2 and step 1.
  const int octave = (degree - 1) / 7;
  const int step = (degree - 1) % 7 + 1;
  // Returns the first candidate the chord contains, so the order of the list is the order of
  // preference.
  auto find = [&](std::initializer_list<int> candidates, int fallback) {
    for (int want : candidates) {
      if (std::find(c.intervals.begin(), c.intervals.end(), want) != c.intervals.end()) return want;
    }
    return fallback;
  };
  int semis = 0;
  switch (step) {
    case 1: semis = 0; break;
    // The % 12 brings a stored 14 down to 2, since the octave is added at the end: degree 9 is 2 +
    // 12 = 14, degree 2 is 2.
    case 2: semis = find({14, 2}, 2) % 12; break;
    // In a suspended chord the fourth or second stands in for the third, so degree 3 of a sus4
    // chord gives 5.
    case 3: semis = find({3, 4, 5, 2}, 4); break;
    case 4: semis = 5; break;
    case 5: semis = find({7, 6}, 7); break;
    case 6: semis = 9; break;
    // A chord without a seventh gets one to suit its third: 10 above a minor third, otherwise 11.
    case 7: semis = find({10, 11}, find({3}, -1) >= 0 ? 10 : 11); break;
  }
  return semis + 12 * octave;
}

// Values that are missing or refused fall back to the defaults given here, so the Song is usable
// even when errors were added. The result is true in either case.
bool ParseSongHeader(Params& p, Song& song) {
  song.tempo = p.Number("tempo", 120, 30, 300);
  song.bars = static_cast<int>(p.Number("bars", 8, 1, 512));
  song.swing = p.Number("swing", 0, 0, 0.5);
  song.rate = static_cast<int>(p.Number("rate", 48000, 8000, 96000));
  song.channels = static_cast<int>(p.Number("channels", 2, 1, 2));
  song.loop = p.Flag("loop", true);
  song.stream = p.Flag("stream", false);
  song.peak = Db(p.Number("peak", -1, -60, 0));
  song.level = p.Number("level", 0, -60, 20);
  song.delayBeats = p.Number("delay", 0.75, 0.05, 8);
  song.feedback = p.Number("feedback", 0.35, 0, 0.95);
  song.reverbRoom = p.Number("room", 0.6, 0, 1);
  song.reverbReturn = p.Number("reverb", 0.3, 0, 2);
  // Read after loop, because the default tail depends on it. MixSong uses the tail only for pieces
  // that do not loop.
  song.tail = p.Number("tail", song.loop ? 0 : 2, 0, 30);
  song.seed = static_cast<std::uint64_t>(p.Number("seed", 1, 0, 1e9));
  p.Finish();
  return true;
}

// Appends to the chords already read, so several chords lines follow on from one another and "%"
// can repeat the last bar of the line before. A leading "%" has nothing to repeat and is reported
// as a bad symbol.
void ParseChords(const RecipeLine& line, Song& song, Errors& errors) {
  for (const std::string& word : line.words) {
    if (word == "%" && !song.chords.empty()) {
      song.chords.push_back(song.chords.back());
      continue;
    }
    std::vector<Chord> bar;
    size_t start = 0;
    // Running up to and including word.size() makes a trailing comma yield an empty symbol, which
    // ParseChord refuses. "C,G" gives two chords that share the bar.
    while (start <= word.size()) {
      const size_t comma = word.find(',', start);
      const std::string symbol = word.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      Chord c;
      if (!ParseChord(symbol, c.root, c.intervals)) errors.Add(line.where, "\"" + symbol + "\" is not a chord");
      // Pushed even after an error, so later bars keep their place and a bar is never left without
      // a chord.
      bar.push_back(c);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    song.chords.push_back(bar);
  }
}

// Reads ranges such as "1-8,17-24"; a single number is a range of one bar. Returns false for empty
// text, a part that does not start with a number, a reversed range or one outside 1..total. Ranges
// read before the failure stay in out.
bool ParseBars(const std::string& text, int total, std::vector<std::pair<int, int>>& out) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const size_t dash = item.find('-');
    int a = 0, b = 0;
    try {
      a = std::stoi(item.substr(0, dash));
      b = dash == std::string::npos ? a : std::stoi(item.substr(dash + 1));
    } catch (...) {
      // std::stoi throws both for text that is no number and for one too large for an int.
      return false;
    }
    if (a < 1 || b < a || b > total) return false;
    out.emplace_back(a, b);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return !out.empty();
}

// Fills track from a line whose first word names the instrument and whose other words are steps.
// On false the caller drops the track. On true the pattern has at least one bar and no bar is
// empty, which TrackNotes relies on when it divides by the step count and takes the remainder by
// the pattern length.
bool ParseTrack(const RecipeLine& line, const Song& song, const std::map<std::string, std::unique_ptr<Instrument>>& instruments,
                Track& track, Errors& errors) {
  Params p(line, errors);
  track.where = line.where;
  if (line.words.empty() || !instruments.count(line.words[0])) {
    p.Error("track needs the name of an instrument defined before it");
    return false;
  }
  track.instrument = instruments.at(line.words[0]).get();
  const std::string bars = p.Text("bars", "1-" + std::to_string(song.bars));
  p.Finish();
  if (!ParseBars(bars, song.bars, track.bars)) {
    errors.Add(line.where, "bars=" + bars + " must be ranges like 1-8,17-24 within the piece's " + std::to_string(song.bars));
    return false;
  }
  track.pattern.emplace_back();
  for (size_t i = 1; i < line.words.size(); ++i) {
    if (line.words[i] == "|") {
      // A leading or doubled "|" opens no new bar, so empty bars cannot arise in the middle; a
      // trailing one is removed after the loop.
      if (!track.pattern.back().empty()) track.pattern.emplace_back();
      continue;
    }
    track.pattern.back().push_back(line.words[i]);
  }
  if (track.pattern.back().empty()) track.pattern.pop_back();
  if (track.pattern.empty()) errors.Add(line.where, "track has no steps");
  return !track.pattern.empty();
}

// The MIDI numbers a step token asks for under a chord; empty for rests and holds.
std::vector<double> Pitches(const std::string& token, const Chord& chord, const Instrument& inst, bool& ok) {
  ok = true;
  std::string t = token;
  while (!t.empty() && t.back() == '!') t.pop_back();
  // Root in the instrument's octave: octave 2 with root 9 (A) gives 12 * 3 + 9 = 45.
  if (t == "x" || t == "X" || t == "o") return {static_cast<double>(12 * (inst.octave() + 1) + chord.root)};
  if (t == "c") {  // the chord, each tone in the octave around the instrument's centre
    std::vector<double> out;
    for (int interval : chord.intervals) {
      // Folds the tone into the twelve semitones from center - 5 up to, but not including, center
      // + 7, so each tone has exactly one place. With center 60, Am (9, 12, 16) becomes 57, 60,
      // 64, and chord changes move the voices little.
      double pitch = chord.root + interval;
      while (pitch < inst.center() - 5) pitch += 12;
      while (pitch >= inst.center() + 7) pitch -= 12;
      out.push_back(pitch);
    }
    return out;
  }
  // A note name is absolute and ignores the chord. It is tried before octave marks are stripped,
  // so those marks work on degrees only.
  if (int note = NoteNumber(t); note >= 0) return {static_cast<double>(note)};
  int shift = 0;
  // Each ' raises the degree by an octave and each , lowers it: "5'" adds 12, "1,," takes off 24.
  while (!t.empty() && (t.back() == '\'' || t.back() == ',')) {
    shift += t.back() == '\'' ? 12 : -12;
    t.pop_back();
  }
  try {
    size_t used = 0;
    const int degree = std::stoi(t, &used);
    // used must cover the whole text, or "5x" would pass as degree 5.
    if (used == t.size() && degree >= 1 && degree <= 15) {
      return {static_cast<double>(12 * (inst.octave() + 1) + chord.root + DegreeInterval(chord, degree) + shift)};
    }
  } catch (...) {
  }
  ok = false;
  return {};
}

// The accent is tested first, so "o!" is loud, not soft.
double Velocity(const std::string& token) {
  if (token == "X" || (!token.empty() && token.back() == '!')) return 1.0;
  if (token == "o") return 0.45;
  return 0.8;
}

// Picks the chord sounding at a fraction of a zero-based bar, starting the progression over when
// the piece is longer. With two chords in the bar, step 8 of 16 gives 0.5 * 2 = 1, the second
// chord.
const Chord& ChordAt(const Song& song, int bar, double fraction) {
  static const Chord kNone;
  if (song.chords.empty()) return kNone;
  const auto& chords = song.chords[static_cast<size_t>(bar) % song.chords.size()];
  const size_t index = std::min(chords.size() - 1, static_cast<size_t>(fraction * chords.size()));
  return chords[index];
}

bool InBars(const Track& track, int bar) {
  for (auto [a, b] : track.bars) {
    if (bar + 1 >= a && bar + 1 <= b) return true;
  }
  return false;
}

// The notes of one track over one pass of the piece, starting at offset seconds.
void TrackNotes(const Track& track, const Song& song, double offset, int pass, std::vector<Note>& notes, Errors& errors) {
  // The seed depends on the song and the track's index alone, so the same recipe gives the same
  // timing, while tracks differ from one another.
  Rng rng(song.seed * 7 + static_cast<std::uint64_t>(track.index) * 104729);
  double lastPitch = -1;
  int patternBar = 0;
  for (int bar = 0; bar < song.bars; ++bar) {
    if (!InBars(track, bar)) continue;
    // patternBar counts only bars in which the track plays, so a track entering at bar 17 starts
    // with the first bar of its pattern.
    const auto& steps = track.pattern[static_cast<size_t>(patternBar++) % track.pattern.size()];
    const double stepLength = song.bar() / steps.size();
    for (size_t s = 0; s < steps.size(); ++s) {
      const std::string& token = steps[s];
      // Both random values are drawn before rests and holds are skipped, so turning a rest into a
      // hold leaves the later randomness alone. Each note draws once more below, so adding or
      // removing notes does shift it.
      const double jitter = track.instrument->humanize() * rng.Signed();
      const double vel = 0.92 + 0.08 * rng.Signed();
      if (token == "." || token == "-") continue;
      // Counts the "-" steps that follow, within this bar only. At tempo 120, "1 - - ." has steps
      // of 0.5 s, so the note lasts 3 * 0.5 * 0.98 = 1.47 s.
      size_t holds = 1;
      while (s + holds < steps.size() && steps[s + holds] == "-") ++holds;
      // Swing delays every second step, and only in bars of 16. At tempo 120 a step is 0.125 s, so
      // swing 0.5 makes it 0.0625 s late.
      const double swing = (steps.size() == 16 && s % 2 == 1) ? song.swing * stepLength : 0.0;
      const double start = offset + bar * song.bar() + s * stepLength + swing + jitter;
      bool ok = true;
      const auto pitches = Pitches(token, ChordAt(song, bar, static_cast<double>(s) / steps.size()), *track.instrument, ok);
      if (!ok && pass == 0) errors.Add(track.where, "\"" + token + "\" is not a step (. - x X o c, a degree 1-15, a note)");
      for (double pitch : pitches) {
        Note n{start, holds * stepLength * 0.98, pitch, Velocity(token) * vel, lastPitch, rng.Next()};
        notes.push_back(n);
      }
      // Only single notes update the previous pitch handed to the next Note; chords leave it
      // alone. It starts at -1 and carries over rests and bar lines.
      if (pitches.size() == 1) lastPitch = pitches[0];
    }
  }
}

// Seconds of the sidechain dip after each kick of the piece (loops: the dip of the last
// kicks runs on into the start).
std::vector<float> DuckCurve(const std::vector<Note>& kicks, const Song& song, long long frames, long long period) {
  std::vector<float> curve(static_cast<size_t>(frames), 1.f);
  for (const Note& k : kicks) {
    // In a loop each kick is entered again one period later, so that notes ringing past the end
    // are dipped by the opening kicks they will sound together with.
    for (int copy = 0; copy < (period > 0 ? 2 : 1); ++copy) {
      const long long first = static_cast<long long>(k.start * song.rate) + copy * period;
      for (long long i = 0; i < song.rate / 4 && first + i < frames; ++i) {
        const double t = static_cast<double>(i) / song.rate;
        // The dip grows over 5 ms, then decays with a time constant of 90 ms. For velocity 0.8 the
        // curve is at 0.2 after 5 ms and near 0.71 after 95 ms. Overlapping dips take the lower
        // value and do not add up.
        const double dip = (t < 0.005 ? t / 0.005 : std::exp(-(t - 0.005) / 0.09)) * k.velocity;
        // Random timing can place a kick slightly before time zero, so negative positions are
        // skipped.
        if (first + i >= 0) curve[first + i] = std::min(curve[first + i], static_cast<float>(1.0 - dip));
      }
    }
  }
  return curve;
}

// Left and right carry the mix, reverb and delay are mono sends. The other three take their size
// from left, so left must stay declared first.
struct Buses {
  std::vector<float> left, right, reverb, delay;
  explicit Buses(long long frames)
      : left(static_cast<size_t>(frames)), right(left.size()), reverb(left.size()), delay(left.size()) {}
};

// Renders each instrument's notes into a scratch bus and mixes it (duck, level, pan, sends).
void MixInstruments(const Song& song, const std::vector<Track>& tracks, Buses& buses, Errors& errors) {
  std::vector<std::pair<const Instrument*, Note>> notes;
  std::vector<Note> kicks;
  // All tracks are expanded before any mixing, because the duck curve needs every kick of the
  // piece.
  for (const Track& t : tracks) {
    std::vector<Note> trackNotes;
    TrackNotes(t, song, 0.0, 0, trackNotes, errors);
    for (const Note& n : trackNotes) {
      notes.emplace_back(t.instrument, n);
      if (t.instrument->kind() == "kick") kicks.push_back(n);
    }
  }
  const long long frames = static_cast<long long>(buses.left.size());
  const long long period = song.loop ? static_cast<long long>(std::llround(song.bar() * song.bars * song.rate)) : 0;
  const std::vector<float> duck = DuckCurve(kicks, song, frames, period);
  std::vector<float> left(buses.left.size()), right(buses.left.size());
  std::vector<const Instrument*> done;
  for (const auto& [inst, first] : notes) {
    // An instrument shared by several tracks is handled once, at its first note, with all its
    // notes rendered together.
    if (std::find(done.begin(), done.end(), inst) != done.end()) continue;
    done.push_back(inst);
    std::fill(left.begin(), left.end(), 0.f);
    std::fill(right.begin(), right.end(), 0.f);
    for (const auto& [other, n] : notes) {
      if (other == inst) inst->Render(n, left, right);
    }
    // Constant-power panning scaled to leave the centre unchanged: pan 0 gives 1.0 on both sides,
    // pan -1 gives about 1.41 left and 0 right.
    const double gl = std::cos((inst->pan() + 1) * kPi / 4) * std::sqrt(2.0) * inst->level();
    const double gr = std::sin((inst->pan() + 1) * kPi / 4) * std::sqrt(2.0) * inst->level();
    for (long long i = 0; i < frames; ++i) {
      // The instrument's duck amount sets how much of the dip it follows: 0.5 with the curve at
      // 0.2 gives a gain of 1 - 0.5 * 0.8 = 0.6. The sends below are taken after duck, level and
      // pan.
      const double d = 1.0 - inst->duck() * (1.0 - duck[i]);
      const double l = left[i] * gl * d, r = right[i] * gr * d;
      buses.left[i] += static_cast<float>(l);
      buses.right[i] += static_cast<float>(r);
      buses.reverb[i] += static_cast<float>((l + r) * 0.5 * inst->reverbSend());
      buses.delay[i] += static_cast<float>((l + r) * 0.5 * inst->delaySend());
    }
  }
}

// Runs over the full buffer, tail included, so it has to come after MixInstruments and before the
// loop is folded. The right echo is 1.5 times as long as the left: 0.375 s and 0.5625 s at the
// default delay and tempo 120. Part of the echoes also feeds the reverb.
void Returns(const Song& song, Buses& buses) {
  Echo echoL(song.rate, song.delayBeats * 60.0 / song.tempo, song.feedback), echoR(song.rate, song.delayBeats * 60.0 / song.tempo * 1.5, song.feedback);
  Reverb reverb(song.rate, song.reverbRoom, 0.5);
  for (size_t i = 0; i < buses.left.size(); ++i) {
    const double el = echoL.Process(buses.delay[i]), er = echoR.Process(buses.delay[i]);
    double wl = 0, wr = 0;
    reverb.Process(buses.reverb[i] + el * 0.3, buses.reverb[i] + er * 0.3, wl, wr);
    buses.left[i] += static_cast<float>(el + wl * song.reverbReturn * 3.0);
    buses.right[i] += static_cast<float>(er + wr * song.reverbReturn * 3.0);
  }
}

RenderedClip MixSong(const ClipRecipe& recipe, const Song& song, const std::vector<Track>& tracks, Errors& errors) {
  const double length = song.bar() * song.bars;
  const long long period = static_cast<long long>(std::llround(length * song.rate));
  // Room after the last bar for notes, echoes and reverb to ring: eight seconds for a loop, the
  // recipe's tail otherwise.
  const double wrapSeconds = song.loop ? 8.0 : song.tail;
  Buses buses(period + static_cast<long long>(wrapSeconds * song.rate));
  MixInstruments(song, tracks, buses, errors);
  Returns(song, buses);
  long long frames = static_cast<long long>(buses.left.size());
  if (song.loop) {  // what rings on past the end sounds over the start
    for (long long i = period; i < frames; ++i) {
      buses.left[i - period] += buses.left[i];
      buses.right[i - period] += buses.right[i];
    }
    frames = period;
  }
  // Measured after folding, since overlapping sound can be louder. The tiny starting value keeps a
  // silent piece from dividing by zero. A mono mix averages both sides, so it cannot exceed this
  // peak.
  double peak = 1e-9;
  for (long long i = 0; i < frames; ++i) peak = std::max({peak, std::abs(double(buses.left[i])), std::abs(double(buses.right[i]))});
  const double scale = song.peak / peak * Db(song.level);
  RenderedClip out;
  out.name = recipe.name;
  out.channels = song.channels;
  out.rate = song.rate;
  out.loop = song.loop;
  out.stream = song.stream;
  out.fingerprint = recipe.fingerprint;
  out.samples.resize(static_cast<size_t>(frames * song.channels));
  for (long long i = 0; i < frames; ++i) {
    // A piece that ends fades over its last 10 ms, 480 frames at 48000, to avoid a click. A loop
    // must not fade, or there would be a gap at the seam.
    const double fade = song.loop ? 1.0 : std::min(1.0, static_cast<double>(frames - i) / (song.rate / 100.0));
    if (song.channels == 2) {
      out.samples[2 * i] = static_cast<float>(buses.left[i] * scale * fade);
      out.samples[2 * i + 1] = static_cast<float>(buses.right[i] * scale * fade);
    } else {
      out.samples[i] = static_cast<float>((buses.left[i] + buses.right[i]) * 0.5 * scale * fade);
    }
  }
  return out;
}

}  // namespace

// Splits the symbol into a letter from A to G, an optional accidental and a quality. On an unknown
// quality rootClass has already been set, but intervals is left as it was.
bool ParseChord(const std::string& symbol, int& rootClass, std::vector<int>& intervals) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') return false;
  rootClass = kSteps[symbol[0] - 'A'];
  size_t i = 1;
  if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) rootClass += symbol[i++] == '#' ? 1 : -1;
  // Keeps the root within 0..11: Cb is -1 and becomes 11, B# is 12 and becomes 0.
  rootClass = (rootClass + 12) % 12;
  auto it = Qualities().find(symbol.substr(i));
  if (it == Qualities().end()) return false;
  intervals = it->second;
  return true;
}

// Returns a clip even when the recipe has errors, so callers need to look at errors before using
// it. Body lines take effect in order: an instrument must come before its tracks, while chords may
// follow them because they are looked up only when mixing.
RenderedClip RenderMusic(const ClipRecipe& recipe, Errors& errors) {
  Song song;
  Params header(recipe.header, errors);
  ParseSongHeader(header, song);
  std::map<std::string, std::unique_ptr<Instrument>> instruments;
  std::vector<Track> tracks;
  for (const RecipeLine& line : recipe.body) {
    if (line.keyword == "instrument") {
      Params p(line, errors);
      auto inst = std::make_unique<Instrument>(p, song.rate);
      if (instruments.count(inst->name())) p.Error("an instrument named " + inst->name() + " exists already");
      instruments[inst->name()] = std::move(inst);
    } else if (line.keyword == "chords") {
      ParseChords(line, song, errors);
    } else if (line.keyword == "track") {
      Track t;
      // Only accepted tracks count towards the index.
      t.index = static_cast<int>(tracks.size());
      if (ParseTrack(line, song, instruments, t, errors)) tracks.push_back(std::move(t));
    } else {
      errors.Add(line.where, "\"" + line.keyword + "\" is not part of a music recipe (instrument, chords, track)");
    }
  }
  // Done after the body, as a default put in earlier would become the first bar of the recipe's
  // own progression.
  if (song.chords.empty()) song.chords.push_back({Chord{}});
  return MixSong(recipe, song, tracks, errors);
}

}  // namespace synth
