#pragma once
// The headless script language: one command per line, words separated by spaces, '#'
// starts a comment. Built-in commands:
//   wait SECONDS            run the simulated clock
//   frames N                run N frames
//   set-pref KEY int|float|string VALUE
//   load-scene NAME         load a scene (done at the end of the next frame)
//   print NAME              print a named value (or NAME WORDS... for a value that takes
//                           words, such as "print widget UIRoot/UIMain/btnStart")
// Every feature adds the commands and named values its checks need (the keys' press,
// release, hold and tap come with the input system, engine/input/InputScript.h).
//
// A script is checked whole before its first line runs: an unknown command, a print of an
// unknown value or arguments a command's check refuses stop it with nothing applied.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class ScriptRunner {
 public:
  using Args = std::vector<std::string>;
  // Returns false with a message in error when the command cannot be carried out.
  using Command = std::function<bool(const Args& args, ScriptRunner& runner, std::string& error)>;
  // Checks a line's arguments without running anything; false with a message in error.
  using Check = std::function<bool(const Args& args, std::string& error)>;
  using Value = std::function<Json()>;
  // A value read with words after its name; false with a message in error when the words
  // name nothing it can print.
  using ValueWithArgs = std::function<bool(const Args& args, Json& out, std::string& error)>;

  // check (optional) refuses bad arguments before the script runs.
  static void RegisterCommand(std::string name, std::string usage, Command command, Check check = nullptr);
  static void RegisterValue(std::string name, Value value);
  // usage: the whole print line, e.g. "print widget PATH".
  static void RegisterValueWithArgs(std::string name, std::string usage, ValueWithArgs value);
  static std::vector<std::string> CommandUsages();
  // Names "print NAME" accepts without words after them.
  static std::vector<std::string> ValueNames();

  // Helpers for commands: a whole-text number; exactly n words (else a message in error).
  static bool ParseNumber(const std::string& text, float& out);
  static bool ExpectArgs(const Args& args, size_t n, std::string& error);
  // The longest stretch of simulated time one command may run (a week), and the frames in it.
  static constexpr float kMaxSeconds = 7.f * 24.f * 3600.f;
  static constexpr int kMaxFrames = 7 * 24 * 3600 * 60;
  // A duration in seconds from 0 to kMaxSeconds (no inf, nan or 1e30); else a message.
  static bool ParseSeconds(const std::string& text, float& out, std::string& error);
  // A whole number of frames from 0 to kMaxFrames; else a message.
  static bool ParseFrames(const std::string& text, int& out, std::string& error);

  explicit ScriptRunner(float frameSeconds = 1.f / 60.f) : frameSeconds_(frameSeconds) {}

  // A file that is not a readable regular file is refused (error says why).
  bool RunFile(const std::filesystem::path& file);
  // Checks the whole text, then runs it line by line; false at the first fault.
  bool RunText(std::string_view text);

  void Print(const std::string& name, Json value);
  // Every printed value, in order: [{"line": n, "name": ..., "value": ...}, ...].
  const Json& Printed() const { return printed_; }
  // The same as readable text, one "name: value" line each.
  const std::string& PrintedText() const { return printedText_; }
  const std::string& Error() const { return error_; }
  float frameSeconds() const { return frameSeconds_; }
  void RunSeconds(float seconds);

 private:
  bool CheckText(std::string_view text);
  bool CheckLine(std::string_view line);
  bool RunLine(std::string_view line);
  float frameSeconds_;
  int lineNumber_ = 0;
  Json printed_ = Json::array();
  std::string printedText_;
  std::string error_;
};

}  // namespace engine
