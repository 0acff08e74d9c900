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

struct ProgramMode {
  std::string flag;  // without the leading "--"
  std::string help;
  std::function<int(const CommandLine&)> run;  // returns the exit code
  int order = 100;
};

class ProgramModes {
 public:
  static void Register(ProgramMode mode);
  // Modes sorted by order.
  static std::vector<ProgramMode> All();
  // Options that take a value, registered by modes and features (for the command-line parser).
  static void AddValueOption(std::string name, std::string help);
  static std::vector<std::string> ValueOptions();
  static std::vector<std::pair<std::string, std::string>> ValueOptionHelp();
};

struct ProgramModeRegistration {
  ProgramModeRegistration(std::string flag, std::string help, std::function<int(const CommandLine&)> run,
                          int order = 100) {
    ProgramModes::Register({std::move(flag), std::move(help), std::move(run), order});
  }
};

struct ValueOptionRegistration {
  ValueOptionRegistration(std::string name, std::string help) {
    ProgramModes::AddValueOption(std::move(name), std::move(help));
  }
};

}  // namespace engine
