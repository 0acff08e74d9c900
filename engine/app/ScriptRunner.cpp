/*
 * Runs a text script one line at a time against the app, through commands and printable values
 * kept by name in three registries. RunFile loads the text and hands it to RunText, which walks
 * the lines twice: CheckLine refuses bad lines first, then RunLine calls each command. Both passes
 * share SplitLine, ForEachLine and lineNumber_, so errors and printed entries carry the same
 * numbering. The registries are shared by all runners, while output and error text belong to one
 * runner. Commands and values must be registered before the script runs, since the check looks
 * their names up first.
 */
#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {
struct Entry {
  std::string usage;
  ScriptRunner::Command command;
  ScriptRunner::Check check;
};

// A line split into its command name and words ("" when it is blank or a comment).
std::string SplitLine(std::string_view line, ScriptRunner::Args& args) {
  // A '#' cuts the line wherever it stands, even inside a word: "load-scene Track#2" is read as
  // load-scene with the one word Track.
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name)) return "";
  for (std::string w; words >> w;) args.push_back(w);
  return name;
}

// Calls fn for every line of the text with its number; stops at the first false.
template <class Fn>
bool ForEachLine(std::string_view text, int& lineNumber, Fn fn) {
  size_t start = 0;
  lineNumber = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    if (!fn(text.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}
// A local static is built on the first call, so a static object in another file can register here
// before this file's own globals are initialized.
std::map<std::string, Entry, std::less<>>& Commands() {
  static std::map<std::string, Entry, std::less<>> commands;
  return commands;
}
std::map<std::string, ScriptRunner::Value, std::less<>>& Values() {
  static std::map<std::string, ScriptRunner::Value, std::less<>> values;
  return values;
}
struct ValueEntry {
  std::string usage;
  ScriptRunner::ValueWithArgs value;
};
std::map<std::string, ValueEntry, std::less<>>& ValuesWithArgs() {
  static std::map<std::string, ValueEntry, std::less<>> values;
  return values;
}

bool ParseFloat(const std::string& text, float& out) { return ScriptRunner::ParseNumber(text, out); }
bool WantArgs(const ScriptRunner::Args& args, size_t n, std::string& error) {
  return ScriptRunner::ExpectArgs(args, n, error);
}

// "print NAME" or, for a value that takes words, "print NAME WORDS...".
bool PrintValue(const ScriptRunner::Args& a, ScriptRunner& r, std::string& e) {
  if (a.empty()) return e = "expects a value name", false;
  if (a.size() == 1) {
    if (auto it = Values().find(a[0]); it != Values().end()) {
      r.Print(a[0], it->second());
      return true;
    }
  }
  // Reached with words after the name, or with a lone name that Values() lacks; the value's
  // function then gets an empty list and decides itself whether that is enough.
  auto it = ValuesWithArgs().find(a[0]);
  if (it == ValuesWithArgs().end()) {
    if (a.size() > 1) return e = "no value named " + a[0] + " takes words after it", false;
    return e = "no value named " + a[0], false;
  }
  ScriptRunner::Args rest(a.begin() + 1, a.end());
  Json value;
  // RunLine adds only the usage of print, so the value's own usage is appended here.
  if (!it->second.value(rest, value, e)) return e += " (usage: " + it->second.usage + ")", false;
  std::string name = a[0];
  for (const auto& word : rest) name += " " + word;
  r.Print(name, std::move(value));
  return true;
}

// "print NAME [WORDS...]" names a value that exists.
bool CheckPrint(const ScriptRunner::Args& a, std::string& e) {
  if (a.empty()) return e = "expects a value name", false;
  if (a.size() == 1 && Values().count(a[0])) return true;
  // Only the name is checked; the words wait until the line runs, as the value's function would
  // have to be called to judge them.
  if (ValuesWithArgs().count(a[0])) return true;
  if (a.size() > 1 && Values().count(a[0])) return e = "no value named " + a[0] + " takes words after it", false;
  return e = "no value named " + a[0], false;
}

bool CheckSeconds(const ScriptRunner::Args& a, std::string& e) {
  float s = 0;
  // The parsed number is dropped: the command parses again with the same function, so what passes
  // here also passes when the line runs.
  return WantArgs(a, 1, e) && ScriptRunner::ParseSeconds(a[0], s, e);
}

bool CheckFrames(const ScriptRunner::Args& a, std::string& e) {
  int n = 0;
  return WantArgs(a, 1, e) && ScriptRunner::ParseFrames(a[0], n, e);
}

void RegisterBuiltins() {
  // Done once per process. A feature that reuses a built-in name is overwritten if it registered
  // before this first call and wins if it registers later.
  static bool done = false;
  if (done) return;
  done = true;
  using Args = ScriptRunner::Args;
  ScriptRunner::RegisterCommand(
      "wait", "wait SECONDS",
      [](const Args& a, ScriptRunner& r, std::string& e) {
        float s = 0;
        if (!WantArgs(a, 1, e) || !ScriptRunner::ParseSeconds(a[0], s, e)) return false;
        r.RunSeconds(s);
        return true;
      },
      &CheckSeconds);
  ScriptRunner::RegisterCommand(
      "frames", "frames N",
      [](const Args& a, ScriptRunner& r, std::string& e) {
        int n = 0;
        if (!WantArgs(a, 1, e) || !ScriptRunner::ParseFrames(a[0], n, e)) return false;
        App::RunFrames(n, r.frameSeconds());
        return true;
      },
      &CheckFrames);
  // No check is given, so a wrong type or number stops the script only when this line is reached,
  // with earlier lines already applied.
  ScriptRunner::RegisterCommand("set-pref", "set-pref KEY int|float|string VALUE",
                                [](const Args& a, ScriptRunner&, std::string& e) {
                                  if (!WantArgs(a, 3, e)) return false;
                                  if (a[1] == "int") {
                                    int v = 0;
                                    auto [p, ec] = std::from_chars(a[2].data(), a[2].data() + a[2].size(), v);
                                    if (ec != std::errc() || p != a[2].data() + a[2].size()) return e = "not an int: " + a[2], false;
                                    PlayerPrefs::SetInt(a[0], v);
                                  } else if (a[1] == "float") {
                                    float v = 0;
                                    if (!ParseFloat(a[2], v)) return e = "not a float: " + a[2], false;
                                    PlayerPrefs::SetFloat(a[0], v);
                                  } else if (a[1] == "string") {
                                    PlayerPrefs::SetString(a[0], a[2]);
                                  } else {
                                    return e = "type must be int, float or string", false;
                                  }
                                  return true;
                                });
  ScriptRunner::RegisterCommand("load-scene", "load-scene NAME", [](const Args& a, ScriptRunner& r, std::string& e) {
    if (!WantArgs(a, 1, e)) return false;
    if (!SceneManager::HasScene(a[0])) return e = "no scene named " + a[0], false;
    SceneManager::LoadScene(a[0]);
    // The load takes effect at the end of a frame, so one frame is run here for the next script
    // line to find the new scene in place.
    App::RunFrames(1, r.frameSeconds());
    return true;
  });
  ScriptRunner::RegisterCommand("print", "print NAME", &PrintValue, &CheckPrint);
}
}  // namespace

void ScriptRunner::RegisterCommand(std::string name, std::string usage, Command command, Check check) {
  Commands().insert_or_assign(std::move(name), Entry{std::move(usage), std::move(command), std::move(check)});
}
void ScriptRunner::RegisterValue(std::string name, Value value) {
  Values().insert_or_assign(std::move(name), std::move(value));
}
void ScriptRunner::RegisterValueWithArgs(std::string name, std::string usage, ValueWithArgs value) {
  ValuesWithArgs().insert_or_assign(std::move(name), ValueEntry{std::move(usage), std::move(value)});
}

std::vector<std::string> ScriptRunner::CommandUsages() {
  // Needed when this is called before any script has run, as the built-ins are not yet registered
  // then.
  RegisterBuiltins();
  std::vector<std::string> out;
  for (const auto& [name, entry] : Commands()) {
    out.push_back(entry.usage);
    if (name != "print") continue;
    for (const auto& [valueName, value] : ValuesWithArgs()) out.push_back(value.usage);
  }
  return out;
}

std::vector<std::string> ScriptRunner::ValueNames() {
  std::vector<std::string> out;
  for (const auto& [name, value] : Values()) out.push_back(name);
  return out;
}

bool ScriptRunner::ParseNumber(const std::string& text, float& out) {
  // out can change even when false is returned: "1.5x" stores 1.5 and then fails the end test.
  // "inf" and "nan" parse as numbers.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ScriptRunner::ParseSeconds(const std::string& text, float& out, std::string& error) {
  float s = 0;
  // nan fails every comparison, so the two range tests alone would let it through. The local s
  // keeps out untouched on failure.
  if (!ParseNumber(text, s) || !std::isfinite(s) || s < 0.f || s > kMaxSeconds) {
    error = "not a duration from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds: " + text;
    return false;
  }
  out = s;
  return true;
}

bool ScriptRunner::ParseFrames(const std::string& text, int& out, std::string& error) {
  int n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // "10.5" stops at the dot and is refused, and a number too large for int fails through ec.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || n < 0 || n > kMaxFrames) {
    error = "not a whole number of frames from 0 to " + std::to_string(kMaxFrames) + ": " + text;
    return false;
  }
  out = n;
  return true;
}

bool ScriptRunner::ExpectArgs(const Args& args, size_t n, std::string& error) {
  if (args.size() == n) return true;
  error = "expects " + std::to_string(n) + " argument(s), got " + std::to_string(args.size());
  return false;
}

void ScriptRunner::RunSeconds(float seconds) { App::RunSeconds(seconds, frameSeconds_); }

void ScriptRunner::Print(const std::string& name, Json value) {
  // The text is made before value is moved into the entry below, after which its content can no
  // longer be relied on.
  printedText_ += name + ": " + value.dump() + "\n";
  Json entry = Json::object();
  entry["line"] = lineNumber_;
  entry["name"] = name;
  entry["value"] = std::move(value);
  printed_.push_back(std::move(entry));
}

bool ScriptRunner::RunFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overloads report a path that cannot be examined as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error_ = "the script " + file.string() +
             (std::filesystem::exists(file, ec) ? " is not a regular file" : " does not exist");
    return false;
  }
  std::ifstream in(file);
  std::ostringstream text;
  if (!(in && text << in.rdbuf())) {
    error_ = "cannot read the script " + file.string();
    return false;
  }
  return RunText(text.str());
}

bool ScriptRunner::RunText(std::string_view text) {
  RegisterBuiltins();
  // A fault here returns before any command is called. Neither pass clears printed_ or error_, so
  // output adds up over several scripts on one runner, and Error() describes this text only after
  // false.
  if (!CheckText(text)) return false;
  return ForEachLine(text, lineNumber_, [this](std::string_view line) { return RunLine(line); });
}

bool ScriptRunner::CheckText(std::string_view text) {
  return ForEachLine(text, lineNumber_, [this](std::string_view line) { return CheckLine(line); });
}

bool ScriptRunner::CheckLine(std::string_view line) {
  Args args;
  const std::string name = SplitLine(line, args);
  if (name.empty()) return true;
  auto it = Commands().find(name);
  if (it == Commands().end()) {
    error_ = "line " + std::to_string(lineNumber_) + ": unknown command \"" + name + "\"; nothing was run";
    return false;
  }
  std::string why;
  if (it->second.check && !it->second.check(args, why)) {
    error_ = "line " + std::to_string(lineNumber_) + ": " + name + ": " + why + " (usage: " + it->second.usage +
             "); nothing was run";
    return false;
  }
  return true;
}

bool ScriptRunner::RunLine(std::string_view line) {
  Args args;
  const std::string name = SplitLine(line, args);
  if (name.empty()) return true;
  auto it = Commands().find(name);
  if (it == Commands().end()) {
    error_ = "line " + std::to_string(lineNumber_) + ": unknown command \"" + name + "\"";
    return false;
  }
  std::string why;
  if (!it->second.command(args, *this, why)) {
    // Unlike the message of CheckLine, this one does not say that nothing was run, since earlier
    // lines may have taken effect.
    error_ = "line " + std::to_string(lineNumber_) + ": " + name + ": " + why + " (usage: " + it->second.usage + ")";
    return false;
  }
  return true;
}

}  // namespace engine
