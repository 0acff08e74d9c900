#include "engine/audio/AudioScript.h"

#include <charconv>

#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
bool SetVolume(const ScriptRunner::Args& args, ScriptRunner&, std::string& error) {
  float v = -1.f;
  if (args.size() != 2) return error = "expects 2 arguments", false;
  auto [ptr, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), v);
  if (ec != std::errc() || ptr != args[1].data() + args[1].size() || v < 0.f || v > 1.f) {
    return error = "volume must be a number from 0 to 1: " + args[1], false;
  }
  if (args[0] == "master") {
    AudioMixer::SetMasterVolume(v);
  } else if (args[0] == "music") {
    AudioMixer::SetBusVolume(AudioBus::Music, v);
  } else if (args[0] == "sound") {
    AudioMixer::SetBusVolume(AudioBus::Sound, v);
  } else {
    return error = "bus must be master, music or sound", false;
  }
  return true;
}

const char* OutputName() {
  AudioSystem* a = AudioSystem::Instance();
  if (!a) return "none";
  switch (a->output()) {
    case AudioOutputKind::Device: return "device";
    case AudioOutputKind::Loopback: return "loopback";
    case AudioOutputKind::None: break;
  }
  return "none";
}
}  // namespace

void RegisterAudioScript() {
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("audio-volume", "audio-volume master|music|sound V", SetVolume);
  ScriptRunner::RegisterValue("audio", [] { return AudioSystem::Report(); });
  ScriptRunner::RegisterValue("audio.output", [] { return Json(OutputName()); });
}

}  // namespace engine
