// vantor-drive: the game program. What it does is chosen by flags; each feature registers
// its own mode (ProgramModes). Without a mode flag it runs the windowed game ("play") when
// that is built in, else the headless start-up summary.
#include <cstdio>
#include <string>
#include <vector>

#include "GameStart.h"
#include "engine/app/CommandLine.h"
#include "engine/app/ProgramModes.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/prefs/SaveDatabase.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderScript.h"
#include "engine/ui/UIScript.h"

namespace {
// Flags without a value that the program itself understands (modes add their own).
const engine::FlagRegistration g_offline("offline", "start without network: no server time, the stored clock correction is used");
const engine::FlagRegistration g_json("json", "machine-readable output (one JSON value on stdout)");
const engine::FlagRegistration g_verbose("verbose", "information lines on stderr too (warnings and errors always are)");
const engine::FlagRegistration g_version("version", "print the version and exit");
const engine::FlagRegistration g_help("help", "this text");

bool IsMode(const std::string& name) {
  for (const auto& mode : engine::ProgramModes::All()) {
    if (mode.flag == name) return true;
  }
  return false;
}

// Words in lines of at most 100 characters, each line indented.
void PrintWrapped(const std::vector<std::string>& words) {
  std::string line = "  ";
  for (const auto& word : words) {
    if (line.size() + word.size() + 1 > 100) {
      std::printf("%s\n", line.c_str());
      line = "  ";
    }
    line += (line.size() > 2 ? " " : "") + word;
  }
  if (line.size() > 2) std::printf("%s\n", line.c_str());
}

// Every mode and option once (a mode that takes a value is listed with the modes), then
// the script commands, the names print accepts and the key names.
void PrintHelp() {
  std::puts("usage: vantor-drive [MODE] [OPTIONS]\n\nmodes (the first one given runs; none: play):");
  const auto values = engine::ProgramModes::ValueOptionHelp();
  for (const auto& mode : engine::ProgramModes::All()) {
    std::string help = mode.help;
    for (const auto& [name, valueHelp] : values) {
      if (name == mode.flag) help = valueHelp;
    }
    std::printf("  --%-18s %s\n", mode.flag.c_str(), help.c_str());
  }
  std::puts("\noptions:");
  for (const auto& [name, help] : values) {
    if (!IsMode(name)) std::printf("  --%-18s %s\n", name.c_str(), help.c_str());
  }
  for (const auto& [name, help] : engine::ProgramModes::FlagHelp()) std::printf("  --%-18s %s\n", name.c_str(), help.c_str());
  std::puts("\nexit codes: 0 done, 1 a failure while running, 2 a bad command line");
  std::puts("\nscript commands (--script FILE):");
  for (const auto& usage : engine::ScriptRunner::CommandUsages()) std::printf("  %s\n", usage.c_str());
  std::puts("\nvalues for print NAME:");
  PrintWrapped(engine::ScriptRunner::ValueNames());
  std::puts("\nkeys for press, release, hold and tap:");
  std::vector<std::string> keys;
  for (int k = 1; k < static_cast<int>(engine::KeyCode::Count); ++k) keys.push_back(engine::KeyName(static_cast<engine::KeyCode>(k)));
  PrintWrapped(keys);
}

const engine::ProgramMode* ChooseMode(const engine::CommandLine& args, const std::vector<engine::ProgramMode>& modes) {
  for (const auto& mode : modes) {
    if (args.Has(mode.flag)) return &mode;
  }
  for (const auto& mode : modes) {
    if (mode.flag == "play") return &mode;
  }
  for (const auto& mode : modes) {
    if (mode.flag == "headless") return &mode;
  }
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  // Key, widget and render commands are listed and work before any scene adds their
  // systems (a script is checked whole before it runs, so every command must be known).
  engine::RegisterInputScript();
  engine::RegisterUiScript();
  engine::RegisterRenderScript();
  engine::CommandLine args(argc, argv, engine::ProgramModes::ValueOptions());
  if (args.Has("version")) {
    std::printf("vantor-drive %s\n", VANTOR_VERSION);
    return 0;
  }
  if (args.Has("help")) {
    PrintHelp();
    return 0;
  }
  auto modes = engine::ProgramModes::All();
  const engine::ProgramMode* mode = ChooseMode(args, modes);
  if (!mode) {
    std::fputs("vantor-drive: no mode is built in\n", stderr);
    return 2;
  }
  std::string error = engine::ProgramModes::Check(args, mode->flag);
  if (!error.empty() || !vantor_app::ApplyOptions(args, error)) {
    std::fprintf(stderr, "vantor-drive: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (!engine::SaveDatabase::Refusal().empty()) {
    std::fprintf(stderr, "vantor-drive: %s\n", engine::SaveDatabase::Refusal().c_str());
    return 1;
  }
  int code = mode->run(args);
  vantor_app::EndGame();
  return code;
}
