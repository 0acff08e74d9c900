#pragma once
// What every mode of the program does before it runs: the options that set up the
// machine (save folder, random seed, memory sizes, offline, content folder) and the
// game's start-up (layers, the platform bridge, GameData::Init once).
#include <string>

#include "engine/app/CommandLine.h"

namespace vantor_app {

// Applies the common options; false with a message when one is not usable.
bool ApplyOptions(const engine::CommandLine& args, std::string& error);
// The game's one-time start-up for modes that do not load a scene that does it.
void StartGame();
// Saves and closes what the run opened.
void EndGame();
// Runs --script FILE (then --seconds N more) and prints what it printed (one JSON value
// with --json); the exit code: 0, or 1 when the script fails (with a line on stderr).
int RunScript(const engine::CommandLine& args);

}  // namespace vantor_app
