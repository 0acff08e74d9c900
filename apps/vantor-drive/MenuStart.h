#pragma once
// The game's usual start: the menus (the loading scene, then the menu scene "Main" on the
// main menu), and the menu scene's frame benchmark.
#include "engine/app/CommandLine.h"

namespace vantor_app {

// True when the command line asks for no drive of its own (no --scene, --car, --garage,
// --free or --autodrive), or for --scene Main; a window --script loads what it needs.
bool WantsMenus(const engine::CommandLine& args);
// The menus in a window until it closes.
int RunMenus(const engine::CommandLine& args);
// --bench-frames --scene Main: the menu camera through its four framings at 1280 x 720,
// one JSON line of frame times and draw calls.
int RunMenuBench(const engine::CommandLine& args);

}  // namespace vantor_app
