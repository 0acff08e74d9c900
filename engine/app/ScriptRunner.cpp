#include "engine/app/ScriptRunner.h"

#include <charconv>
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
};
std::map<std::string, Entry, std::less<>>& Commands() {
  static std::map<std::string, Entry, std::less<>> commands;
  return commands;
}
std::map<std::string, ScriptRunner::Value, std::less<>>& Values() {
  static std::map<std::string, ScriptRunner::Value, std::less<>> values;
  return values;
}
bool ParseFloat(const std::string& text, float& out) { return ScriptRunner::ParseNumber(text, out); }
bool WantArgs(const ScriptRunner::Args& args, size_t n, std::string& error) {
  return ScriptRunner::ExpectArgs(args, n, error);
}

void RegisterBuiltins() {
  static bool done = false;
  if (done) return;
  done = true;
  using Args = ScriptRunner::Args;
  ScriptRunner::RegisterCommand("wait", "wait SECONDS", [](const Args& a, ScriptRunner& r, std::string& e) {
    float s = 0;
    if (!WantArgs(a, 1, e)) return false;
    if (!ParseFloat(a[0], s) || s < 0) return e = "not a duration: " + a[0], false;
    r.RunSeconds(s);
    return true;
  });
  ScriptRunner::RegisterCommand("frames", "frames N", [](const Args& a, ScriptRunner& r, std::string& e) {
    float n = 0;
    if (!WantArgs(a, 1, e)) return false;
    if (!ParseFloat(a[0], n) || n < 0) return e = "not a frame count: " + a[0], false;
    App::RunFrames(static_cast<int>(n), r.frameSeconds());
    return true;
  });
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
    App::RunFrames(1, r.frameSeconds());
    return true;
  });
  ScriptRunner::RegisterCommand("print", "print NAME", [](const Args& a, ScriptRunner& r, std::string& e) {
    if (!WantArgs(a, 1, e)) return false;
    auto it = Values().find(a[0]);
    if (it == Values().end()) return e = "no value named " + a[0], false;
    r.Print(a[0], it->second());
    return true;
  });
}
}  // namespace

void ScriptRunner::RegisterCommand(std::string name, std::string usage, Command command) {
  Commands().insert_or_assign(std::move(name), Entry{std::move(usage), std::move(command)});
}
void ScriptRunner::RegisterValue(std::string name, Value value) {
  Values().insert_or_assign(std::move(name), std::move(value));
}

std::vector<std::string> ScriptRunner::CommandUsages() {
  RegisterBuiltins();
  std::vector<std::string> out;
  for (const auto& [name, entry] : Commands()) out.push_back(entry.usage);
  return out;
}

bool ScriptRunner::ParseNumber(const std::string& text, float& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ScriptRunner::ExpectArgs(const Args& args, size_t n, std::string& error) {
  if (args.size() == n) return true;
  error = "expects " + std::to_string(n) + " argument(s), got " + std::to_string(args.size());
  return false;
}

void ScriptRunner::RunSeconds(float seconds) { App::RunSeconds(seconds, frameSeconds_); }

void ScriptRunner::Print(const std::string& name, Json value) {
  printedText_ += name + ": " + value.dump() + "\n";
  Json entry = Json::object();
  entry["line"] = lineNumber_;
  entry["name"] = name;
  entry["value"] = std::move(value);
  printed_.push_back(std::move(entry));
}

bool ScriptRunner::RunFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    error_ = "cannot read the script " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return RunText(text.str());
}

bool ScriptRunner::RunText(std::string_view text) {
  RegisterBuiltins();
  size_t start = 0;
  lineNumber_ = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber_;
    if (!RunLine(text.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

bool ScriptRunner::RunLine(std::string_view line) {
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name)) return true;
  Args args;
  for (std::string w; words >> w;) args.push_back(w);
  auto it = Commands().find(name);
  if (it == Commands().end()) {
    error_ = "line " + std::to_string(lineNumber_) + ": unknown command \"" + name + "\"";
    return false;
  }
  std::string why;
  if (!it->second.command(args, *this, why)) {
    error_ = "line " + std::to_string(lineNumber_) + ": " + name + ": " + why + " (usage: " + it->second.usage + ")";
    return false;
  }
  return true;
}

}  // namespace engine
