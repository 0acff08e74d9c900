// --write-scene-tables DIR: writes the garage table and the three box-point tables of the
// driving scenes, generated from the scene layouts, into DIR (content/GameData in the source
// tree), so the packaged tables always match the scenes the game builds.
#include <cstdio>

#include "engine/app/ProgramModes.h"
#include "scenes/SceneTableWriter.h"

namespace {
int RunWriteTables(const engine::CommandLine& args) {
  const auto folder = args.Value("write-scene-tables");
  if (!folder || folder->empty()) {
    std::fputs("vantor-drive: --write-scene-tables wants a folder\n", stderr);
    return 2;
  }
  return SceneTableWriter::WriteTables(*folder) ? 0 : 1;
}

const engine::ValueOptionRegistration g_option("write-scene-tables",
                                               "DIR  write the garage and box-point tables of the scenes into DIR");
const engine::ProgramModeRegistration g_mode("write-scene-tables", "write the scenes' garage and box-point tables",
                                             &RunWriteTables, 30, /*windowless*/ true);
}  // namespace
