/*
 * Validates the recording option and chooses where the run's sound goes. CheckAudioOptions looks
 * only at arguments and the file system, so ApplyOptions can call it before it changes anything;
 * StartAudio later creates the output and hands it to App. Both return false with a message in
 * error.
 */
#include "GameAudio.h"

#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/audio/AudioScript.h"
#include "engine/audio/AudioSystem.h"

namespace vantor_app {
namespace {
const engine::ValueOptionRegistration g_record("record-audio",
                                               "FILE.wav  (with --headless) record the mix of the run, in simulated time");
// The audio script commands are there before any audio system is, so --help lists them.
const bool g_audioScript = (engine::RegisterAudioScript(), true);
}  // namespace

bool CheckAudioOptions(const engine::CommandLine& args, std::string& error) {
  if (!args.Has("record-audio")) return true;
  const std::string file = args.Value("record-audio").value_or("");
  if (!args.Has("headless")) {
    error = "--record-audio works with --headless (a window run plays to the sound card)";
    return false;
  }
  if (file.empty()) {
    error = "--record-audio wants the name of a WAV file";
    return false;
  }
  std::error_code ec;
  // A bare name such as mix.wav has an empty parent and means the current folder, so it skips this
  // test; for out/mix.wav the folder out must already exist.
  const auto folder = std::filesystem::path(file).parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    error = "--record-audio: the folder " + folder.string() + " does not exist";
    return false;
  }
  if (std::filesystem::is_directory(file, ec)) {
    error = "--record-audio: " + file + " is a folder";
    return false;
  }
  return true;
}

bool StartAudio(const engine::CommandLine& args, bool window, std::string& error) {
  // A second call keeps the system that is already there, whatever its arguments ask for.
  if (engine::App::GetSystem<engine::AudioSystem>()) return true;
  const bool record = args.Has("record-audio");
  auto kind = window ? engine::AudioOutputKind::Device
                     : record ? engine::AudioOutputKind::Loopback : engine::AudioOutputKind::None;
  auto audio = engine::AudioSystem::Create(kind);
  // A failed recording returns before AddSystem, so App never holds this system.
  if (record && !audio->RecordToFile(*args.Value("record-audio"))) {
    error = "--record-audio: cannot write " + *args.Value("record-audio");
    return false;
  }
  engine::App::AddSystem(audio);
  return true;
}

}  // namespace vantor_app
