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
const engine::ValueOptionRegistration g_script("script",
                                               "FILE  run a script after start-up (--headless, --analytics, or in the "
                                               "window on a fixed frame step)",
                                               engine::OnlyIn({"headless", "analytics", "play"}));
engine::OptionRules SecondsRules() {
  engine::OptionRules r = engine::WholeNumber(0, 24 * 3600, {"headless", "play"});
  r.needs = "script";
  return r;
}
const engine::ValueOptionRegistration g_seconds("seconds", "N  (with --script) then run N more seconds of the simulated clock",
                                                SecondsRules());

void PrintState(bool json) {
  engine::Json state = StateReport::Build();
  if (json) {
    std::printf("%s\n", state.dump().c_str());
    return;
  }
  std::puts("vantor-drive start-up:");
  for (const auto& name : StateReport::SectionNames()) std::printf("  %s: %s\n", name.c_str(), state[name].dump().c_str());
}

int RunHeadless(const engine::CommandLine& args) {
  std::string error;
  if (!vantor_app::StartAudio(args, /*window*/ false, error)) {
    std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
    return 2;
  }
  vantor_app::StartGame();
  if (args.Has("script")) return vantor_app::RunScript(args);
  PrintState(args.Has("json"));
  return 0;
}

const engine::ProgramModeRegistration g_mode("headless", "no window: start up, print the loaded state (--script FILE, --seconds N, --json)",
                                             &RunHeadless, 900, /*windowless*/ true);
}  // namespace
