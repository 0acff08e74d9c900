/*
 * Splits recipe text into lines of keyword, words and key=value pairs, and reads those values as
 * typed settings. ParseLines produces the RecipeLine objects; a Params wraps one of them, and its
 * getters pass through Raw, which records the key as used. A bad value adds an error and yields
 * the fallback, or an empty list, so reading goes on and one run can report several mistakes.
 * Finish belongs after the last getter, as it reports whatever keys were not asked for.
 */
#include "RecipeText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace synth {

std::vector<RecipeLine> ParseLines(std::string_view text, const std::string& file, Errors& errors) {
  std::vector<RecipeLine> lines;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines are skipped, so the number in where matches the file.
    ++number;
    for (size_t i = 0; i < raw.size(); ++i) {  // "#" starts a comment unless it is inside a word (F#3)
      if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
        raw = raw.substr(0, i);
        break;
      }
    }
    std::istringstream words{std::string(raw)};
    RecipeLine line;
    line.where = file + ":" + std::to_string(number);
    // Lines that are blank or hold only a comment have no keyword and produce no entry.
    if (!(words >> line.keyword)) continue;
    // The comment is already cut off here, but indentation is kept.
    line.text = std::string(raw);
    for (std::string w; words >> w;) {
      const size_t eq = w.find('=');
      if (eq == std::string::npos) {
        line.words.push_back(w);
      } else if (eq == 0 || eq + 1 == w.size()) {
        // Empty values are refused, so a stored value has at least one character. The first "="
        // splits, so a value may itself contain one.
        errors.Add(line.where, "\"" + w + "\" needs a key and a value (key=value)");
      } else if (!line.values.emplace(w.substr(0, eq), w.substr(eq + 1)).second) {
        errors.Add(line.where, "\"" + w.substr(0, eq) + "\" is given twice");
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Accepts a capital letter, an optional # or b, and an octave from 0 to 9 with nothing after it.
// A4 gives 12 * 5 + 9 = 69 and Bb2 gives 12 * 3 + 10 = 46. The octave belongs to the letter, so
// Cb4 is 59, the same as B3. The lowest result is 11, so -1 is unambiguous.
int NoteNumber(std::string_view text) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return -1;
  int semitone = kSteps[text[0] - 'A'];
  size_t i = 1;
  if (text[i] == '#') semitone += 1, ++i;
  else if (text[i] == 'b') semitone -= 1, ++i;
  int octave = 0;
  auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
  if (ec != std::errc() || ptr != text.data() + text.size() || octave < 0 || octave > 9) return -1;
  return 12 * (octave + 1) + semitone;
}

// MIDI 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220. Fractions of a semitone
// work too.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

bool ParseNumber(std::string_view text, double& out) {
  if (int note = NoteNumber(text); note >= 0) {
    out = NoteHz(note);
    return true;
  }
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up, so "3x" fails. from_chars also accepts "inf" and "nan", which
  // isfinite turns down.
  return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

double Glide::At(double t01) const {
  t01 = std::clamp(t01, 0.0, 1.0);
  // Equal times give equal ratios, which suits pitch: 100>400 is at 200 halfway, where a straight
  // line would be at 250. A zero or negative end has no usable ratio and takes the linear path.
  if (from > 0 && to > 0) return from * std::pow(to / from, t01);
  return from + (to - from) * t01;
}

// Marks the key as used before its value is examined, so a malformed value is reported once and
// not again by Finish. The pointer refers into the line's own map.
const std::string* Params::Raw(std::string_view key) {
  auto it = line_.values.find(key);
  if (it == line_.values.end()) return nullptr;
  used_.emplace_back(key);
  return &it->second;
}

// Both limits are allowed values. Fallbacks do not pass through here, so a caller may use one
// outside the range.
bool Params::Checked(std::string_view key, double v, double min, double max) {
  if (v >= min && v <= max) return true;
  Error(std::string(key) + "=" + std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  return false;
}

double Params::Number(std::string_view key, double fallback, double min, double max) {
  const std::string* raw = Raw(key);
  if (!raw) return fallback;
  double v = 0;
  if (!ParseNumber(*raw, v)) {
    Error(std::string(key) + "=" + *raw + " is not a number or a note");
    return fallback;
  }
  return Checked(key, v, min, max) ? v : fallback;
}

// "a>b" sets both ends, and a single value sets from and to alike, which makes it constant. If
// either end is malformed or out of range the whole glide falls back.
Glide Params::GlideOf(std::string_view key, double fallback, double min, double max) {
  const std::string* raw = Raw(key);
  if (!raw) return {fallback, fallback};
  const size_t arrow = raw->find('>');
  Glide g;
  bool ok = arrow == std::string::npos ? ParseNumber(*raw, g.from)
                                       : ParseNumber(raw->substr(0, arrow), g.from) && ParseNumber(raw->substr(arrow + 1), g.to);
  if (arrow == std::string::npos) g.to = g.from;
  if (!ok) {
    Error(std::string(key) + "=" + *raw + " is not a value or a glide (a>b)");
    return {fallback, fallback};
  }
  if (!Checked(key, g.from, min, max) || !Checked(key, g.to, min, max)) return {fallback, fallback};
  return g;
}

Range Params::RangeOf(std::string_view key, Range fallback, double min, double max) {
  const std::string* raw = Raw(key);
  if (!raw) return fallback;
  const size_t dots = raw->find("..");
  Range r;
  bool ok = dots == std::string::npos ? ParseNumber(*raw, r.lo)
                                      : ParseNumber(raw->substr(0, dots), r.lo) && ParseNumber(raw->substr(dots + 2), r.hi);
  if (dots == std::string::npos) r.hi = r.lo;
  // Unlike a glide, a range must not descend; equal ends are fine.
  if (!ok || r.hi < r.lo) {
    Error(std::string(key) + "=" + *raw + " is not a value or a range (lo..hi)");
    return fallback;
  }
  if (!Checked(key, r.lo, min, max) || !Checked(key, r.hi, min, max)) return fallback;
  return r;
}

// All or nothing: one bad item empties the result, which then looks the same as a missing key
// apart from the error. A trailing comma is accepted, but an empty item between two commas is not.
std::vector<double> Params::List(std::string_view key, double min, double max) {
  std::vector<double> out;
  const std::string* raw = Raw(key);
  if (!raw) return out;
  std::string_view rest(*raw);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    double v = 0;
    if (!ParseNumber(item, v)) {
      Error(std::string(key) + ": \"" + std::string(item) + "\" is not a number or a note");
      return {};
    }
    if (!Checked(key, v, min, max)) return {};
    out.push_back(v);
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return out;
}

bool Params::Flag(std::string_view key, bool fallback) {
  const std::string* raw = Raw(key);
  if (!raw) return fallback;
  if (*raw == "yes") return true;
  if (*raw == "no") return false;
  Error(std::string(key) + "=" + *raw + " must be yes or no");
  return fallback;
}

std::string Params::Text(std::string_view key, const std::string& fallback) {
  const std::string* raw = Raw(key);
  return raw ? *raw : fallback;
}

std::string Params::Choice(std::string_view key, const std::string& fallback, const std::vector<std::string>& allowed) {
  const std::string* raw = Raw(key);
  if (!raw) return fallback;
  if (std::find(allowed.begin(), allowed.end(), *raw) != allowed.end()) return *raw;
  std::string list;
  for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
  Error(std::string(key) + "=" + *raw + " must be one of " + list);
  return fallback;
}

// Checks only key=value pairs; surplus plain words are left to the caller.
void Params::Finish() {
  for (const auto& [key, value] : line_.values) {
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) {
      Error("\"" + key + "\" is not a setting of \"" + line_.keyword + "\"");
    }
  }
}

std::uint64_t Fingerprint(std::string_view text, std::uint64_t seed) {
  std::uint64_t h = seed;
  // The unsigned type matters: a signed char would extend bytes above 127 and change the hash.
  for (unsigned char c : text) {
    // XOR comes before the multiplication, as FNV-1a requires. Passing one result as the next seed
    // gives the same hash as the joined text.
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace synth
