// vantor-drive: the game program. Modes (--headless runs, --dyno, benchmarks, ...) are
// registered by the features that own them; see --help.
#include <cstdio>

#include "engine/app/CommandLine.h"
#include "engine/app/ProgramModes.h"

int main(int argc, char** argv) {
  engine::CommandLine args(argc, argv, engine::ProgramModes::ValueOptions());
  for (const auto& mode : engine::ProgramModes::All()) {
    if (args.Has(mode.flag)) return mode.run(args);
  }
  std::puts("vantor-drive: no mode yet");
  return 0;
}
