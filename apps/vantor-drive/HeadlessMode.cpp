// --headless: no window and no sound device (--record-audio FILE.wav renders the mix). Runs the game's start-up and prints the
// loaded state; with --script FILE it then runs the script (and --seconds N more of the
// simulated clock) and prints what the script printed. --json makes the output one JSON
// value. The exit code is 1 when the script fails.
#include <cstdio>
#include <string>

#include "GameAudio.h"
#include "GameStart.h"
#include "engine/app/ProgramModes.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Json.h"
#include "frame/StateReport.h"

namespace {
const engine::ValueOptionRegistration g_script("script", "FILE  (with --headless, or in the play window) run a script after start-up");
const engine::ValueOptionRegistration g_seconds("seconds", "N  (with --headless) run N seconds of the simulated clock");

void PrintState(bool json) {
  engine::Json state = StateReport::Build();
  if (json) {
    std::printf("%s\n", state.dump().c_str());
    return;
  }
  std::puts("vantor-drive start-up:");
  for (const auto& name : StateReport::SectionNames()) std::printf("  %s: %s\n", name.c_str(), state[name].dump().c_str());
}

bool ReadSeconds(const engine::CommandLine& args, float& seconds) {
  seconds = 0.f;
  if (!args.Has("seconds")) return true;
  auto v = args.IntValue("seconds");
  if (!v || *v < 0 || *v > 24 * 3600) {
    std::fputs("vantor-drive: --seconds wants a whole number of seconds from 0 to 86400\n", stderr);
    return false;
  }
  seconds = static_cast<float>(*v);
  return true;
}

int RunScript(const engine::CommandLine& args, float seconds, bool json) {
  engine::ScriptRunner runner;
  bool ok = runner.RunFile(*args.Value("script"));
  if (ok && seconds > 0.f) runner.RunSeconds(seconds);
  if (json) {
    std::printf("%s\n", runner.Printed().dump().c_str());
  } else {
    std::fputs(runner.PrintedText().c_str(), stdout);
  }
  if (ok) return 0;
  std::fprintf(stderr, "vantor-drive: script error: %s\n", runner.Error().c_str());
  return 1;
}

int RunHeadless(const engine::CommandLine& args) {
  float seconds = 0.f;
  if (!ReadSeconds(args, seconds)) return 2;
  std::string error;
  if (!vantor_app::StartAudio(args, /*window*/ false, error)) {
    std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
    return 2;
  }
  vantor_app::StartGame();
  bool json = args.Has("json");
  if (args.Has("script")) return RunScript(args, seconds, json);
  if (seconds > 0.f) engine::ScriptRunner().RunSeconds(seconds);
  PrintState(json);
  return 0;
}

const engine::ProgramModeRegistration g_mode("headless", "no window: start up, print the loaded state (--script FILE, --seconds N, --json)",
                                             &RunHeadless, 900);
}  // namespace
