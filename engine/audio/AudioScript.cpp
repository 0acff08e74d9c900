/*
 * Connects script commands and values to the audio classes. RegisterAudioScript hands the
 * functions to ScriptRunner; a command that gets bad arguments returns false with the reason in
 * error. Sounds play through game objects named "Script ...", which ScriptSource finds again or
 * creates, so repeated commands reuse one source per name.
 */
#include "engine/audio/AudioScript.h"

#include <charconv>

#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
bool SetVolume(const ScriptRunner::Args& args, ScriptRunner&, std::string& error) {
  float v = -1.f;
  if (args.size() != 2) return error = "expects 2 arguments", false;
  auto [ptr, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), v);
  // from_chars also succeeds when just the beginning is a number, so ptr must have reached the
  // end: "0.5x" stops at the x and is refused.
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

// The script's own source of that name, made on first use.
AudioSource& ScriptSource(const std::string& name) {
  if (GameObject* found = GameObject::Find(name)) {
    if (auto* source = found->GetComponent<AudioSource>()) return *source;
  }
  GameObject& object = GameObject::Create(name);
  DontDestroyOnLoad(object);  // scripts load scenes; their sounds go on
  auto& source = object.AddComponent<AudioSource>();
  // Leaves starting to the commands; otherwise the end of the frame could call Play as well.
  source.playOnAwake = false;
  return source;
}

bool PlayClip(const ScriptRunner::Args& args, ScriptRunner&, std::string& error) {
  if (args.size() != 1) return error = "expects 1 argument", false;
  auto clip = AudioClips::Get(args[0]);
  if (!clip) return error = "no clip named " + args[0] + " in " + AudioClips::Folder().string(), false;
  // One-shots overlap, so repeating the command does not cut off the earlier sound until all of
  // the source's one-shot voices are busy.
  ScriptSource("Script " + args[0]).PlayOneShot(clip);
  return true;
}

bool PlayMusic(const ScriptRunner::Args& args, ScriptRunner&, std::string& error) {
  if (args.size() != 1) return error = "expects 1 argument", false;
  AudioSource& music = ScriptSource("Script Music");
  if (args[0] == "stop") {
    music.Stop();
    return true;
  }
  auto clip = AudioClips::Get(args[0]);
  // Checked before the source is changed, so an unknown name leaves the current music playing.
  if (!clip) return error = "no clip named " + args[0] + " in " + AudioClips::Folder().string(), false;
  music.bus = AudioBus::Music;
  music.loop = true;
  // Does nothing when the clip is already set; the Play below then starts the same music over.
  music.SetClip(clip);
  music.Play();
  return true;
}

const char* OutputName() {
  AudioSystem* a = AudioSystem::Instance();
  // Without an audio system the answer is the same as for a system that has no output.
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
  // Audio systems made later find this set, so the commands are registered once per run.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("audio-volume", "audio-volume master|music|sound V", SetVolume);
  ScriptRunner::RegisterCommand("play-clip", "play-clip NAME", PlayClip);
  ScriptRunner::RegisterCommand("play-music", "play-music NAME|stop", PlayMusic);
  ScriptRunner::RegisterValue("audio", [] { return AudioSystem::Report(); });
  ScriptRunner::RegisterValue("audio.output", [] { return Json(OutputName()); });
}

}  // namespace engine
