#pragma once
// What the program does is chosen by flags (--dyno, --bench-frames, --analytics, ...).
// Each feature registers its own mode from its own file, so the program's main stays
// small:
//   static engine::ProgramModeRegistration dyno{"dyno", "measure every car on the test track",
//                                               &RunDyno, /*order*/ 10};
// The first registered mode (lowest order) whose flag is on the command line runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace engine {

// Where an option makes sense and what its value must be; the command line is checked
// against these before any mode runs, so a misplaced or bad option never passes silently.
struct OptionRules {
  std::vector<std::string> modes;  // modes (flags without "--") it applies to; empty = all
  bool window = false;             // needs a window: refused with --headless or a windowless mode
  std::string needs;               // another option it only works with ("" = none)
  bool integer = false;            // the value is a whole number in [min, max]
  long long min = 0;
  long long max = 0;
  std::vector<std::string> choices;  // when not empty: the value must be one of these
};

struct ProgramMode {
  std::string flag;  // without the leading "--"
  std::string help;
  std::function<int(const CommandLine&)> run;  // returns the exit code
  int order = 100;
  bool windowless = false;  // never opens a window (window options are refused with it)
};

class ProgramModes {
 public:
  static void Register(ProgramMode mode);
  // Modes sorted by order.
  static std::vector<ProgramMode> All();
  // Options that take a value, registered by modes and features (for the command-line parser).
  static void AddValueOption(std::string name, std::string help, OptionRules rules = {});
  static std::vector<std::string> ValueOptions();
  static std::vector<std::pair<std::string, std::string>> ValueOptionHelp();
  // Switches without a value (--free, --fullscreen, ...), registered where they are read.
  static void AddFlag(std::string name, std::string help, OptionRules rules = {});
  static std::vector<std::pair<std::string, std::string>> FlagHelp();
  // The first fault of the command line for the chosen mode, as one line naming the
  // option and what it wants; "" when the line is fine. Faults: a missing value, a stray
  // word, an unknown option, a value out of its range, an option its mode does not use.
  static std::string Check(const CommandLine& args, const std::string& chosenMode);
};

struct ProgramModeRegistration {
  ProgramModeRegistration(std::string flag, std::string help, std::function<int(const CommandLine&)> run,
                          int order = 100, bool windowless = false) {
    ProgramModes::Register({std::move(flag), std::move(help), std::move(run), order, windowless});
  }
};

struct ValueOptionRegistration {
  ValueOptionRegistration(std::string name, std::string help, OptionRules rules = {}) {
    ProgramModes::AddValueOption(std::move(name), std::move(help), std::move(rules));
  }
};

struct FlagRegistration {
  FlagRegistration(std::string name, std::string help, OptionRules rules = {}) {
    ProgramModes::AddFlag(std::move(name), std::move(help), std::move(rules));
  }
};

// Rules for a whole number in [min, max], optionally only in some modes.
inline OptionRules WholeNumber(long long min, long long max, std::vector<std::string> modes = {}) {
  OptionRules r;
  r.modes = std::move(modes);
  r.integer = true;
  r.min = min;
  r.max = max;
  return r;
}
// Rules for a value that must be one of a few words.
inline OptionRules OneOf(std::vector<std::string> choices) {
  OptionRules r;
  r.choices = std::move(choices);
  return r;
}
inline OptionRules OnlyIn(std::vector<std::string> modes) {
  OptionRules r;
  r.modes = std::move(modes);
  return r;
}
// An option of the window: refused with --headless or a mode that never opens one.
inline OptionRules WindowOption(OptionRules r = {}) {
  r.window = true;
  return r;
}

}  // namespace engine
