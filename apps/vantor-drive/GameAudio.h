#pragma once
// The program's sound: which output the audio system opens for a mode.
//   window runs    the sound card (none: one log line, the game runs silently)
//   headless runs  no device at all, unless --record-audio FILE.wav asks for the mix
//                  of the run, rendered in simulated time into that file
#include <string>

#include "engine/app/CommandLine.h"

namespace vantor_app {

// Checks --record-audio (with --headless only, a file that can be written); false with
// a message when it is not usable.
bool CheckAudioOptions(const engine::CommandLine& args, std::string& error);
// Adds the audio system for the mode; false with a message when a recording cannot start.
bool StartAudio(const engine::CommandLine& args, bool window, std::string& error);

}  // namespace vantor_app
