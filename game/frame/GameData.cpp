/*
 * Holds the selected car, the on/off settings and three volume levels in static fields, with a
 * saved copy in the preference store. ReadSettings takes over the saved values that pass their
 * checks. The car, music, sound and volume setters refuse invalid input, then update the field and
 * the store; the last three finish by raising an event. Volume levels also go through ApplyVolumes
 * to the mixer, so field, store and sound output stay in step.
 */
#include "frame/GameData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/StateReport.h"

namespace {
constexpr const char* kPlayerCarKey = "PLAYERCARID";
constexpr const char* kMusicKey = "MUSICSTATE";
constexpr const char* kSoundKey = "SOUNDSTATE";
constexpr const char* kMoreGameKey = "MOREGAMESTATE";
// The same index selects the key here and the level in volumes_.
constexpr const char* kVolumeKeys[3] = {"MASTERVOLUME", "MUSICVOLUME", "SOUNDVOLUME"};  // by VolumeSetting

// Init does not call ReadSettings itself; the startup steps get it from here, together with Reset.
const GameStartupRegistration g_readSettings(GameStartupStep::ReadSettings, &GameData::ReadSettings, &GameData::Reset);

const StateReport::Registration g_carReport("playerCarID", 50, [] { return engine::Json(GameData::playerCarID); });
const StateReport::Registration g_settingsReport("settings", 51, [] {
  engine::Json j = engine::Json::object();
  j["music"] = GameData::musicState;
  j["sound"] = GameData::soundState;
  j["moreGames"] = GameData::moreGameState;
  j["masterVolume"] = GameData::GetVolume(VolumeSetting::Master);
  j["musicVolume"] = GameData::GetVolume(VolumeSetting::Music);
  j["soundVolume"] = GameData::GetVolume(VolumeSetting::Sound);
  return j;
});

bool IsOnOff(int state) { return state == 0 || state == 1; }

// A saved on/off state; a value other than 0 or 1 is logged and the current one kept.
int ReadOnOff(const char* key, int current) {
  // The current value is passed as the default, so a setting that was never saved stays as it is
  // without a warning.
  int value = engine::PlayerPrefs::GetInt(key, current);
  if (IsOnOff(value)) return value;
  engine::Debug::LogWarning(std::string("GameData: saved ") + key + " is " + std::to_string(value) +
                            ", not 0 or 1; keeping " + std::to_string(current));
  return current;
}

// A saved volume level; one that is not a number in 0..1 is logged and the current one kept.
float ReadVolume(const char* key, float current) {
  // A saved level outside the range is refused, not clamped: a saved 1.5 keeps the current level,
  // while SetVolume(1.5) stores 1.
  const float value = engine::PlayerPrefs::GetFloat(key, current);
  if (std::isfinite(value) && value >= 0.f && value <= 1.f) return value;
  engine::Debug::LogWarning(std::string("GameData: saved ") + key + " is " + std::to_string(value) +
                            ", not a level from 0 to 1; keeping " + std::to_string(current));
  return current;
}

// Clamping keeps the array index valid for an enum value outside the three settings; a 5, for
// example, would select index 2.
int VolumeIndex(VolumeSetting which) { return std::clamp(static_cast<int>(which), 0, 2); }
}  // namespace

void GameData::Init() {
  GameStartup::InitAll();
}

// Replaces the fields without raising the change events, so code that depends on them has to read
// the values after this step.
void GameData::ReadSettings() {
  int carID = engine::PlayerPrefs::GetInt(kPlayerCarKey, playerCarID);
  if (carID >= 1 && carID <= MAX_CAR_COUNT) {
    playerCarID = carID;
  } else {
    engine::Debug::LogWarning("GameData: saved PLAYERCARID " + std::to_string(carID) + " is not a car id 1.." +
                              std::to_string(MAX_CAR_COUNT) + "; keeping car " + std::to_string(playerCarID));
  }
  musicState = ReadOnOff(kMusicKey, musicState);
  soundState = ReadOnOff(kSoundKey, soundState);
  moreGameState = ReadOnOff(kMoreGameKey, moreGameState);
  for (int i = 0; i < 3; ++i) volumes_[i] = ReadVolume(kVolumeKeys[i], volumes_[i]);
  // Called once after all three levels are read, because it sends every level to the mixer.
  ApplyVolumes();
}

void GameData::SetPlayerCarID(int newPlayerCarID) {
  if (newPlayerCarID < 1 || newPlayerCarID > MAX_CAR_COUNT) {
    engine::Debug::LogError("GameData: SetPlayerCarID(" + std::to_string(newPlayerCarID) +
                            ") is not a car id; car " + std::to_string(playerCarID) + " stays selected");
    return;
  }
  playerCarID = newPlayerCarID;
  engine::PlayerPrefs::SetInt(kPlayerCarKey, playerCarID);
}

void GameData::SetMusicState(int state) {
  if (!IsOnOff(state)) {
    engine::Debug::LogError("GameData: SetMusicState(" + std::to_string(state) + ") is not 0 or 1; ignored");
    return;
  }
  musicState = state;
  engine::PlayerPrefs::SetInt(kMusicKey, musicState);
  // Raised after the field and the store are updated, so a listener can read musicState directly.
  // It is also raised when the state is the same as before.
  OnChangeMusicState.Raise();
}

void GameData::SetSoundState(int state) {
  if (!IsOnOff(state)) {
    engine::Debug::LogError("GameData: SetSoundState(" + std::to_string(state) + ") is not 0 or 1; ignored");
    return;
  }
  soundState = state;
  engine::PlayerPrefs::SetInt(kSoundKey, soundState);
  OnChangeSoundState.Raise();
}

void GameData::SetMoreGameState(int state) {
  moreGameState = 0;
  engine::PlayerPrefs::SetInt(kMoreGameKey, moreGameState);
}

float GameData::GetVolume(VolumeSetting which) { return volumes_[VolumeIndex(which)]; }

void GameData::SetVolume(VolumeSetting which, float volume) {
  const int i = VolumeIndex(which);
  // Has to come before the clamp, which would let a NaN through because its comparisons are all
  // false. Infinity is refused here as well and does not become 0 or 1.
  if (!std::isfinite(volume)) {
    engine::Debug::LogError(std::string("GameData: SetVolume(") + kVolumeKeys[i] + ") is not a number; ignored");
    return;
  }
  volumes_[i] = std::clamp(volume, 0.f, 1.f);
  engine::PlayerPrefs::SetFloat(kVolumeKeys[i], volumes_[i]);
  // The mixer is updated before the event, so listeners run with the new volume already in effect.
  ApplyVolumes();
  OnChangeVolume.Raise(which);
}

// The fields and the store hold plain levels from 0 to 1; VolumeGain is applied only on the way to
// the mixer, so a level read back is the one that was set.
void GameData::ApplyVolumes() {
  engine::AudioMixer::SetMasterVolume(VolumeGain(GetVolume(VolumeSetting::Master)));
  engine::AudioMixer::SetBusVolume(engine::AudioBus::Music, VolumeGain(GetVolume(VolumeSetting::Music)));
  engine::AudioMixer::SetBusVolume(engine::AudioBus::Sound, VolumeGain(GetVolume(VolumeSetting::Sound)));
}

// Restores the defaults in memory and in the mixer but leaves the store alone, so a later
// ReadSettings brings the saved values back. Listeners are dropped without being told of the
// change and must register again.
void GameData::Reset() {
  playerCarID = 1;
  soundState = 1;
  musicState = 1;
  moreGameState = 1;
  for (float& v : volumes_) v = kDefaultVolume;
  ApplyVolumes();
  OnChangeMusicState.Clear();
  OnChangeSoundState.Clear();
  OnChangeVolume.Clear();
}
