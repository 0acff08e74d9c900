#pragma once
// The recipe text: one statement per line, "#" at the start of a word starts a comment
// (so F#3 is a note), indentation is only for
// the reader. A line is a keyword, then words and key=value pairs:
//   clip Engine_On_Comfort length=2 loop=yes
//     engine fire=96 cylinders=8 level=-3
// Values are numbers, note names (A4, C#3, Bb2 give their pitch in Hz), glides "a>b",
// ranges "a..b", lists "a,b,c" and yes/no.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// Problems found while reading or rendering, each "file:line: what".
struct Errors {
  std::vector<std::string> messages;
  void Add(const std::string& where, const std::string& what) { messages.push_back(where + ": " + what); }
  bool empty() const { return messages.empty(); }
};

struct RecipeLine {
  std::string where;  // "file:line"
  std::string keyword;
  std::vector<std::string> words;  // in order, without the key=value pairs
  std::map<std::string, std::string, std::less<>> values;
  std::string text;  // the line as written (for the recipe's fingerprint)
};

std::vector<RecipeLine> ParseLines(std::string_view text, const std::string& file, Errors& errors);

// A number or a note name ("A4" = 440 Hz, "C#3", "Bb2"); false when it is neither.
bool ParseNumber(std::string_view text, double& out);
// The MIDI number of a note name, or -1.
int NoteNumber(std::string_view text);
double NoteHz(double midi);

struct Glide {
  double from = 0, to = 0;
  bool glides() const { return from != to; }
  double At(double t01) const;  // exponential between two positives, else linear
};
struct Range {
  double lo = 0, hi = 0;
};

// Typed access to a line's values. Every key read is marked; Finish reports the keys that
// were never read (spelling mistakes) and out-of-range values as errors.
class Params {
 public:
  Params(const RecipeLine& line, Errors& errors) : line_(line), errors_(errors) {}
  bool Has(std::string_view key) const { return line_.values.count(key) > 0; }
  double Number(std::string_view key, double fallback, double min, double max);
  Glide GlideOf(std::string_view key, double fallback, double min, double max);
  Range RangeOf(std::string_view key, Range fallback, double min, double max);
  std::vector<double> List(std::string_view key, double min, double max);
  bool Flag(std::string_view key, bool fallback);
  std::string Text(std::string_view key, const std::string& fallback);
  std::string Choice(std::string_view key, const std::string& fallback, const std::vector<std::string>& allowed);
  void Finish();
  const RecipeLine& line() const { return line_; }
  void Error(const std::string& what) { errors_.Add(line_.where, what); }

 private:
  const std::string* Raw(std::string_view key);
  bool Checked(std::string_view key, double v, double min, double max);
  const RecipeLine& line_;
  Errors& errors_;
  std::vector<std::string> used_;
};

// FNV-1a over text: the fingerprint stored with a clip to tell a stale file.
std::uint64_t Fingerprint(std::string_view text, std::uint64_t seed = 1469598103934665603ull);

}  // namespace synth
