/*
 * Tests the saved player settings and the start-up that reads them. Setters check a value, store
 * it under its key and raise an event where there is one; Init runs the start-up steps, the last
 * of which here reads the settings back. Many tests therefore write a value, restart, call Init
 * and compare, while others put bad values directly into the store or damage the save file to see
 * the defaults return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"
#include "frame/GameStartup.h"
#include "frame/SceneTypeSetting.h"
#include "game/frame/FrameFixture.h"

using engine::PlayerPrefs;

namespace {
class GameDataTest : public vtest::FrameTest {};

// Counts how often the settings step runs; it is set to zero at the start of the test that uses
// it.
int g_settingsReads = 0;
}  // namespace

TEST_F(GameDataTest, EmptyStoreGivesCarOneWithMusicSoundAndMoreGamesOn) {
  GameData::Init();
  EXPECT_EQ(GameData::GetPlayerCarID(), 1);
  EXPECT_TRUE(GameData::GetMusicState());
  EXPECT_TRUE(GameData::GetSoundState());
  EXPECT_TRUE(GameData::GetMoreGameState());
}

TEST_F(GameDataTest, SettersSaveUnderTheirKeysAndSurviveARestart) {
  GameData::SetPlayerCarID(6);
  GameData::SetMusicState(0);
  GameData::SetSoundState(0);
  // The argument 1 is not what gets stored: the key holds 0 afterwards.
  GameData::SetMoreGameState(1);  // opening the page always turns the badge off
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYERCARID", -1), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("MUSICSTATE", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("SOUNDSTATE", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MOREGAMESTATE", -1), 0);
  // Restart only puts the state back to its start values; Init is what loads the saved ones.
  Restart();
  GameData::Init();
  EXPECT_EQ(GameData::GetPlayerCarID(), 6);
  EXPECT_FALSE(GameData::GetMusicState());
  EXPECT_FALSE(GameData::GetSoundState());
  EXPECT_FALSE(GameData::GetMoreGameState());
}

TEST_F(GameDataTest, VolumesActOnTheMixerAtOnceAndSurviveARestart) {
  std::vector<VolumeSetting> heard;
  // The key is made of an owner and a number, which lets one owner hold several registrations
  // apart.
  GameData::OnChangeVolume.Register(engine::ListenerKey(this, 1), [&](VolumeSetting v) { heard.push_back(v); });
  GameData::SetVolume(VolumeSetting::Master, 0.8f);
  GameData::SetVolume(VolumeSetting::Music, 0.5f);
  GameData::SetVolume(VolumeSetting::Sound, 1.7f);  // clamped
  EXPECT_EQ(heard, (std::vector<VolumeSetting>{VolumeSetting::Master, VolumeSetting::Music, VolumeSetting::Sound}));
  // The mixer gets the square of the setting: 0.8 becomes 0.64 and 0.5 becomes 0.25. The setting
  // itself is stored unsquared, and 1.7 is first limited to 1, whose square is still 1.
  EXPECT_NEAR(engine::AudioMixer::masterVolume(), 0.64f, 1e-5f);
  EXPECT_NEAR(engine::AudioMixer::BusVolume(engine::AudioBus::Music), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(engine::AudioMixer::BusVolume(engine::AudioBus::Sound), 1.f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MUSICVOLUME", -1.f), 0.5f);

  Restart();
  // Until Init has read the settings the mixer plays at full volume, whatever the save holds.
  EXPECT_FLOAT_EQ(engine::AudioMixer::BusVolume(engine::AudioBus::Music), 1.f);  // reset to full
  GameData::Init();
  EXPECT_FLOAT_EQ(GameData::GetVolume(VolumeSetting::Master), 0.8f);
  EXPECT_FLOAT_EQ(GameData::GetVolume(VolumeSetting::Music), 0.5f);
  EXPECT_FLOAT_EQ(GameData::GetVolume(VolumeSetting::Sound), 1.f);
  EXPECT_NEAR(engine::AudioMixer::BusVolume(engine::AudioBus::Music), 0.25f, 1e-5f);
}

TEST_F(GameDataTest, MusicAndSoundChangesRaiseTheirOwnEventAfterSaving) {
  std::vector<std::string> heard;
  GameData::OnChangeMusicState.Register(engine::ListenerKey(this, 1), [&] {
    // The listener reads the store from inside the event, so "music=0" proves that the value was
    // saved before the event was raised.
    heard.push_back("music=" + std::to_string(PlayerPrefs::GetInt("MUSICSTATE", -1)));
  });
  GameData::OnChangeSoundState.Register(engine::ListenerKey(this, 2), [&] { heard.push_back("sound"); });
  GameData::SetMusicState(0);
  GameData::SetSoundState(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"music=0", "sound"}));
}

TEST_F(GameDataTest, OutOfRangeValuesAreRefusedAndCorruptSavesKeepTheDefaults) {
  engine::Debug::Capture log;
  // Cars run from 1 to 8 and switches are 0 or 1, so these three calls lie just outside. They
  // leave both the value in memory and the store unchanged.
  GameData::SetPlayerCarID(9);
  GameData::SetPlayerCarID(0);
  GameData::SetMusicState(2);
  EXPECT_EQ(GameData::GetPlayerCarID(), 1);
  EXPECT_TRUE(GameData::GetMusicState());
  EXPECT_FALSE(PlayerPrefs::HasKey("PLAYERCARID"));
  EXPECT_FALSE(PlayerPrefs::HasKey("MUSICSTATE"));

  // Writing through PlayerPrefs bypasses the checks in the setters and imitates a damaged save;
  // ReadSettings then has to reject each value by itself.
  PlayerPrefs::SetInt("PLAYERCARID", 42);
  PlayerPrefs::SetInt("SOUNDSTATE", -3);
  PlayerPrefs::SetString("MUSICSTATE", "loud");  // another type reads as missing
  PlayerPrefs::SetFloat("MUSICVOLUME", 3.5f);
  // A NaN compares false with every bound, so a plain range check can let it through. It needs a
  // test of its own, both when reading and in SetVolume.
  PlayerPrefs::SetFloat("SOUNDVOLUME", std::nanf(""));
  GameData::SetVolume(VolumeSetting::Master, std::nanf(""));
  GameData::ReadSettings();
  EXPECT_FLOAT_EQ(GameData::GetVolume(VolumeSetting::Master), 1.f);
  EXPECT_FLOAT_EQ(GameData::GetVolume(VolumeSetting::Music), 1.f);
  EXPECT_FLOAT_EQ(GameData::GetVolume(VolumeSetting::Sound), 1.f);
  EXPECT_TRUE(log.Contains("GameData: saved MUSICVOLUME is 3.5", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("GameData: SetVolume(MASTERVOLUME) is not a number", engine::LogLevel::Error));
  EXPECT_EQ(GameData::GetPlayerCarID(), 1);
  EXPECT_TRUE(GameData::GetSoundState());
  EXPECT_TRUE(GameData::GetMusicState());
  EXPECT_TRUE(log.Contains("GameData: saved PLAYERCARID 42", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("GameData: saved SOUNDSTATE is -3", engine::LogLevel::Warning));
}

TEST_F(GameDataTest, InitRunsTheRegisteredStepsInStepOrder) {
  std::vector<int> order;
  // Registered out of order on purpose; each replaces a step only for this test.
  for (int i = 1; i <= 12; ++i) GameStartup::Register(static_cast<GameStartupStep>(i), nullptr);
  // The steps were emptied above, so only these four record anything. Each pushes its own step
  // number, and the result must be ascending although 10 is registered first.
  GameStartup::Register(GameStartupStep::GarageManage, [&] { order.push_back(10); });
  GameStartup::Register(GameStartupStep::PlayerPossessData, [&] { order.push_back(2); });
  GameStartup::Register(GameStartupStep::ReadSettings, [&] { order.push_back(12); });
  GameStartup::Register(GameStartupStep::TimeManage, [&] { order.push_back(1); });
  GameData::Init();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 10, 12}));
}

TEST_F(GameDataTest, StartUpRunsOnceAcrossTwoScenesThatBothCarryTheSetting) {
  g_settingsReads = 0;
  // The replacement still calls the real ReadSettings, so the saved car is loaded while the runs
  // are counted.
  GameStartup::Register(GameStartupStep::ReadSettings, [] {
    ++g_settingsReads;
    GameData::ReadSettings();
  });
  PlayerPrefs::SetInt("PLAYERCARID", 3);
  for (const char* name : {"FirstScene", "SecondScene"}) {
    // Both scenes carry the component, as when a player moves from one to the next; the static
    // flag is what keeps the second from running start-up again.
    engine::SceneManager::RegisterScene(name, [] {
      engine::GameObject::Create("GameDataSetting").AddComponent<GameDataSetting>();
    });
  }
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("FirstScene"));
  EXPECT_EQ(g_settingsReads, 1);
  EXPECT_TRUE(GameDataSetting::ISGameDataSetting);
  GameData::SetPlayerCarID(5);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SecondScene"));
  EXPECT_EQ(g_settingsReads, 1);
  EXPECT_EQ(GameData::GetPlayerCarID(), 5);  // not read again over the choice made meanwhile
}

TEST_F(GameDataTest, SceneTypeSettingTellsGlobalDataWhichSceneIsLoaded) {
  // City is the value before any scene has reported its type.
  EXPECT_EQ(GlobalData::SceneType(), SceneType::City);
  engine::GameObject::Create("Scene").AddComponent<SceneTypeSetting>(SceneType::Mountain);
  EXPECT_EQ(GlobalData::SceneType(), SceneType::Mountain);
  EXPECT_EQ(GlobalData::CurrentSceneAIType(), SceneAIType::TrafficMode);
  EXPECT_EQ(GlobalData::GetGameLevelType(), GameLevelType::Normal);
}

TEST_F(GameDataTest, CorruptSaveFileIsSetAsideAndTheGameStartsWithDefaults) {
  GameData::SetPlayerCarID(7);
  // The database must let go of its file before the test overwrites it.
  engine::SaveDatabase::Close();
  {
    std::ofstream out(saveFolder_ / engine::SaveDatabase::kFileName, std::ios::binary | std::ios::trunc);
    // The bytes come from a fixed formula and not from a random source, so each run meets the same
    // damage.
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919) ^ (i >> 3)));
  }
  engine::Debug::Capture log;
  // Reopening the save is the moment the damage is found: the bad file is set aside, an error is
  // logged and an empty store takes its place.
  Restart();
  GameData::Init();
  EXPECT_EQ(GameData::GetPlayerCarID(), 1);
  // With no usable save the bonus count is -1, not 0.
  EXPECT_EQ(TimeManage::GetBonusCount(), -1);
  EXPECT_TRUE(engine::SaveDatabase::LastQuarantined().has_value());
  EXPECT_TRUE(log.Contains("SaveDatabase:", engine::LogLevel::Error));
  // The fresh save takes the new start.
  EXPECT_TRUE(PlayerPrefs::HasKey("LASTLOGINTIME"));
}
