#pragma once
// The player's settings (selected car, music, sound, the three volumes, the more-games
// badge) and the one-time start-up loader GameData::Init.
//
// Init runs the start-up steps registered in frame/GameStartup.h in their fixed order;
// the last step reads the settings below from the preference store. Every setter saves
// at once under its key: "PLAYERCARID", "MUSICSTATE", "SOUNDSTATE", "MOREGAMESTATE", and
// the volumes "MASTERVOLUME", "MUSICVOLUME", "SOUNDVOLUME".
//
// The switches turn music and sounds off (their players stop or pause them); the volumes
// are the player's levels, applied to the mixer's master, music and sound buses at once
// (a level v in 0..1 is heard at gain v squared, so the slider's middle sounds half as loud).
#include "engine/core/Event.h"

// Which of the player's volume levels.
enum class VolumeSetting { Master = 0, Music = 1, Sound = 2 };

class GameData {
 public:
  static constexpr int MAX_CAR_COUNT = 8;  // car ids 1..8

  static inline int playerCarID = 1;    // selected car, 1..MAX_CAR_COUNT
  static inline int soundState = 1;     // 1 = sound effects on, 0 = off
  static inline int musicState = 1;     // 1 = music on, 0 = off
  static inline int moreGameState = 1;  // 1 = the more-games button shows its badge
  static constexpr float kDefaultVolume = 1.f;  // every level at start, 0..1

  // Raised after the state changed (the music and sound players listen).
  static inline engine::VoidEvent OnChangeMusicState;
  static inline engine::VoidEvent OnChangeSoundState;
  // Raised after a volume level changed (already applied to the mixer).
  static inline engine::Event<VolumeSetting> OnChangeVolume;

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
  // The player's level, 0..1.
  static float GetVolume(VolumeSetting which);
  // Stores, saves and applies a level; one outside 0..1 is clamped, one that is not a
  // number is refused with a log line.
  static void SetVolume(VolumeSetting which, float volume);
  // The mixer gain of a level (volume squared).
  static float VolumeGain(float volume) { return volume * volume; }

  // Turns the badge off (the more-games page was opened): stores and saves 0 whatever state is.
  static void SetMoreGameState(int state);

  // Back to the process-start values, listeners dropped (tests); the mixer at full levels.
  static void Reset();

 private:
  static void ApplyVolumes();
  static inline float volumes_[3] = {kDefaultVolume, kDefaultVolume, kDefaultVolume};  // by VolumeSetting
};
