#include "frame/GameData.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/StateReport.h"

namespace {
constexpr const char* kPlayerCarKey = "PLAYERCARID";
constexpr const char* kMusicKey = "MUSICSTATE";
constexpr const char* kSoundKey = "SOUNDSTATE";
constexpr const char* kMoreGameKey = "MOREGAMESTATE";

const GameStartupRegistration g_readSettings(GameStartupStep::ReadSettings, &GameData::ReadSettings, &GameData::Reset);

const StateReport::Registration g_carReport("playerCarID", 50, [] { return engine::Json(GameData::playerCarID); });
const StateReport::Registration g_settingsReport("settings", 51, [] {
  engine::Json j = engine::Json::object();
  j["music"] = GameData::musicState;
  j["sound"] = GameData::soundState;
  j["moreGames"] = GameData::moreGameState;
  return j;
});

bool IsOnOff(int state) { return state == 0 || state == 1; }

// A saved on/off state; a value other than 0 or 1 is logged and the current one kept.
int ReadOnOff(const char* key, int current) {
  int value = engine::PlayerPrefs::GetInt(key, current);
  if (IsOnOff(value)) return value;
  engine::Debug::LogWarning(std::string("GameData: saved ") + key + " is " + std::to_string(value) +
                            ", not 0 or 1; keeping " + std::to_string(current));
  return current;
}
}  // namespace

void GameData::Init() {
  GameStartup::InitAll();
}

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

void GameData::Reset() {
  playerCarID = 1;
  soundState = 1;
  musicState = 1;
  moreGameState = 1;
  OnChangeMusicState.Clear();
  OnChangeSoundState.Clear();
}
