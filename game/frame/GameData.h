#pragma once
// The player's settings (selected car, music, sound, the more-games badge) and the
// one-time start-up loader GameData::Init.
//
// Init runs the start-up steps registered in frame/GameStartup.h in their fixed order;
// the last step reads the settings below from the preference store. Every setter saves
// at once under its key: "PLAYERCARID", "MUSICSTATE", "SOUNDSTATE", "MOREGAMESTATE".
#include "engine/core/Event.h"

class GameData {
 public:
  static constexpr int MAX_CAR_COUNT = 8;  // car ids 1..8

  static inline int playerCarID = 1;    // selected car, 1..MAX_CAR_COUNT
  static inline int soundState = 1;     // 1 = sound effects on, 0 = off
  static inline int musicState = 1;     // 1 = music on, 0 = off
  static inline int moreGameState = 1;  // 1 = the more-games button shows its badge

  // Raised after the state changed (the music and sound players listen).
  static inline engine::VoidEvent OnChangeMusicState;
  static inline engine::VoidEvent OnChangeSoundState;

  // Runs every registered start-up step in order. GameDataSetting makes sure this happens
  // once per process.
  static void Init();
  // Start-up step "read settings": the saved settings, each defaulting to its current value.
  static void ReadSettings();

  static int GetPlayerCarID() { return playerCarID; }
  // Refuses (and logs) an id outside 1..MAX_CAR_COUNT.
  static void SetPlayerCarID(int newPlayerCarID);

  static bool GetMusicState() { return musicState == 1; }
  static bool GetSoundState() { return soundState == 1; }
  static bool GetMoreGameState() { return moreGameState == 1; }
  // state: 1 = on, 0 = off; anything else is refused with a log line.
  static void SetMusicState(int state);
  static void SetSoundState(int state);
  // Turns the badge off (the more-games page was opened): stores and saves 0 whatever state is.
  static void SetMoreGameState(int state);

  // Back to the process-start values, listeners dropped (tests).
  static void Reset();
};
