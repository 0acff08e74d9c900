// Music, interface sounds and the scenes' ambience, heard through the mix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/MusicSetUp.h"
#include "audio/PlayMusicControl.h"
#include "audio/PlaySoundControl.h"
#include "audio/Sound_GetItem.h"
#include "audio/Sound_Scene.h"
#include "audio/Sound_UIButtonTreasureBoxSelect.h"
#include "audio/Sound_UISuccessOrFail.h"
#include "audio/UIButtonSound.h"
#include "boxes/TreasureBoxManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameEvents.h"
#include "progress/PlayerCarEvents.h"
#include "scenes/SceneSoundSetUp.h"
#include "world/CrashEvents.h"
#include "support/GameAudioTest.h"

namespace {

class SoundControlTest : public vtest::GameAudioTest {
 protected:
  // The base fixture comes first, and EnsurePlayers has to run before the two Instance() calls
  // that look the players up. The asserts are fatal because the tests use both pointers without
  // checking them: in GoogleTest a fatal failure in SetUp skips the test body.
  void SetUp() override {
    GameAudioTest::SetUp();
    SceneSoundSetUp::EnsurePlayers();
    music_ = PlayMusicControl::Instance();
    sounds_ = PlaySoundControl::Instance();
    ASSERT_NE(music_, nullptr);
    ASSERT_NE(sounds_, nullptr);
  }
  // The window ends at the current time: at 1.0 s, RmsOfLast(0.5) measures from 0.5 s to 1.0 s.
  // Keep it no longer than the time run since the change being tested, or sound from before the
  // change counts too.
  float RmsOfLast(double seconds) const { return Rms(Seconds() - seconds, seconds); }
  // A type without a source counts as silent, so an EXPECT_FALSE on this also passes when the
  // source is null.
  bool Sounding(SoundType type) const { return sounds_->Source(type) && sounds_->Source(type)->isSounding(); }
  // Number of times the source of a type started over the next seconds (checked every frame).
  int StartsOver(const std::vector<SoundType>& types, float seconds) {
    // Counts changes from silent to sounding: a call that sounds for 40 frames in a row adds 1,
    // not 40. The list of earlier states starts as all false, so a source already sounding in the
    // first frame counts as a start, and a restart with no silent frame in between is not seen.
    int starts = 0;
    std::vector<bool> was(types.size(), false);
    for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
      RunFrames(1);
      for (size_t i = 0; i < types.size(); ++i) {
        const bool now = Sounding(types[i]);
        starts += now && !was[i];
        was[i] = now;
      }
    }
    return starts;
  }
  // Returns the object and not its collider, so the caller fetches the BoxCollider itself. The
  // layer is what the pick-up test depends on: a collider on the AICar layer has to stay silent
  // there.
  engine::GameObject& PlayerCarCollider() {
    engine::GameObject& car = engine::GameObject::Create("Car");
    car.SetLayer(LayerManage::PlayerCar());
    car.AddComponent<engine::BoxCollider>();
    return car;
  }
  PlayMusicControl* music_ = nullptr;
  PlaySoundControl* sounds_ = nullptr;
};

TEST_F(SoundControlTest, TheMusicSwitchSilencesTheMusicAndNotTheSounds) {
  music_->Play(MusicType::MusicScene);
  RunSeconds(1.f);
  EXPECT_GT(RmsOfLast(0.5), 0.01f);
  // Read before the switch goes off. The music then stays off for 0.5 + 0.3 + 2 = 2.8 s, so a
  // piece that ran on silently would miss the 0.05 s tolerance by far.
  const float pausedAt = music_->musicScene->time();
  GameData::SetMusicState(0);
  RunSeconds(0.5f);
  // Measures the last 0.4 s of the 0.5 s just run, which leaves out the first 0.1 s after the
  // switch.
  EXPECT_LT(RmsOfLast(0.4), 1e-5f) << "music off at once";
  sounds_->Play(SoundType::UI_Success);
  RunSeconds(0.3f);
  EXPECT_GT(RmsOfLast(0.3), 0.01f) << "the sounds still play";
  RunSeconds(2.f);
  GameData::SetMusicState(1);
  // Read before another frame runs, so the position is the one at which the piece resumes.
  EXPECT_NEAR(music_->musicScene->time(), pausedAt, 0.05f) << "the piece goes on where it paused";
  RunSeconds(0.5f);
  EXPECT_GT(RmsOfLast(0.4), 0.01f);
}

TEST_F(SoundControlTest, PlayRestartsThePieceAndWithMusicOffOnlyMakesItCurrent) {
  music_->Play(MusicType::MusicUI);
  RunSeconds(2.f);
  music_->Play(MusicType::MusicUI);
  RunFrames(1);
  // The piece had played for about 2 s. Without a restart its time would be above 2 s, while after
  // a restart it has advanced by a single frame.
  EXPECT_LT(music_->musicUI->time(), 0.1f) << "the same piece again starts over";

  GameData::SetMusicState(0);
  music_->Play(MusicType::MusicScene);
  RunSeconds(1.f);
  // Play with the music off still replaces the current piece, and that decides what starts when
  // the switch goes back on: the scene's piece and not the menu's, which was the last one heard.
  EXPECT_EQ(music_->musicCurrent.get(), music_->musicScene.get());
  EXPECT_FALSE(music_->musicScene->isPlaying());
  EXPECT_FALSE(music_->musicUI->isPlaying());
  GameData::SetMusicState(1);
  // No frame runs in between, so SetMusicState itself has to start the current piece.
  EXPECT_TRUE(music_->musicScene->isPlaying());
}

// MusicSetUp differs here from a direct Play, which would start the same piece over. After 3 s and
// one more frame the time must have grown; a restart would put it back near 0.
TEST_F(SoundControlTest, TheNextSceneWithTheSameMusicLetsItPlayOn) {
  engine::GameObject::Create("Scene1").AddComponent<MusicSetUp>(MusicType::MusicScene);
  RunSeconds(3.f);
  const float before = music_->musicScene->time();
  engine::GameObject::Create("Scene2").AddComponent<MusicSetUp>(MusicType::MusicScene);
  RunFrames(1);
  EXPECT_GT(music_->musicScene->time(), before);
  engine::GameObject::Create("Menu").AddComponent<MusicSetUp>(MusicType::MusicUI);
  // One second leaves room for the fade, after which the old piece must have stopped and not
  // merely become quiet.
  RunSeconds(1.f);
  EXPECT_TRUE(music_->musicUI->isPlaying());
  EXPECT_FALSE(music_->musicScene->isPlaying()) << "the drive's piece faded out";
}

TEST_F(SoundControlTest, SoundsObeyTheSwitchAndTheirKind) {
  GameData::SetSoundState(0);
  sounds_->Play(SoundType::UI_Button);
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::UI_Button));
  GameData::SetSoundState(1);
  sounds_->Play(SoundType::UI_Fail);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_Fail));
  GameData::SetSoundState(0);
  // The sound was heard one frame earlier, so a single frame is enough to show that the switch cut
  // it off.
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::UI_Fail)) << "switching off stops what plays";
  GameData::SetSoundState(1);

  // The scene type only through PlayScene, interface types only through Play; a type
  // whose source is not set, or a value outside the table, plays nothing.
  sounds_->Play(SoundType::Scene_Spray);
  // UI_Back is an interface type, so a position does not make it play.
  sounds_->PlayScene(SoundType::UI_Back, {1.f, 2.f, 3.f});
  // The table is indexed by the type's value minus one, so this clears the entry that belongs to
  // UI_Tag.
  sounds_->sources[static_cast<size_t>(SoundType::UI_Tag) - 1] = nullptr;
  sounds_->Play(SoundType::UI_Tag);
  sounds_->Play(static_cast<SoundType>(40));
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::Scene_Spray));
  EXPECT_FALSE(Sounding(SoundType::UI_Back));
  // Listens to the whole mix for the last frame, which also catches a sound from a source that the
  // two checks above do not ask about.
  EXPECT_LT(RmsOfLast(kFrame), 1e-6f);
  sounds_->PlayScene(SoundType::Scene_Spray, {1.f, 2.f, 3.f});
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::Scene_Spray));
  EXPECT_EQ(sounds_->Source(SoundType::Scene_Spray)->transform().position(), engine::vec3(1.f, 2.f, 3.f));
}

TEST_F(SoundControlTest, ABoxPickUpChimesOnceAndNotWithAFullInventory) {
  engine::GameObject& car = PlayerCarCollider();
  auto& box = engine::GameObject::Create("Box").AddComponent<Sound_GetItem>();
  auto& collider = *car.GetComponent<engine::BoxCollider>();
  // A full inventory refuses the chime but must not use up the box's single one: the same box has
  // to sound below, once the count is 2.
  TreasureBoxManage::hasTreasureBoxNum = TreasureBoxManage::Length;
  box.OnTriggerEnter(collider);
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::UI_GetItem));
  TreasureBoxManage::hasTreasureBoxNum = 2;
  box.OnTriggerEnter(collider);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_GetItem));
  // Stopped by hand so that the next check can only see a new start and not the rest of the first
  // chime.
  sounds_->Source(SoundType::UI_GetItem)->Stop();
  box.OnTriggerEnter(collider);
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::UI_GetItem)) << "once until the box is shown again";
  // Disabling and enabling the component stands for the box being shown again, and makes it ready
  // to chime once more.
  box.SetEnabled(false);
  box.SetEnabled(true);
  box.OnTriggerEnter(collider);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_GetItem));

  engine::GameObject& stranger = engine::GameObject::Create("Traffic");
  stranger.SetLayer(LayerManage::AICar());
  // A new box that has not chimed yet, with the count still at 2. Neither the once-only rule nor a
  // full inventory can explain the silence, so only the visitor's layer is left.
  auto& other = engine::GameObject::Create("Box2").AddComponent<Sound_GetItem>();
  sounds_->Source(SoundType::UI_GetItem)->Stop();
  other.OnTriggerEnter(stranger.AddComponent<engine::BoxCollider>());
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::UI_GetItem)) << "only the player's car picks boxes up";
}

TEST_F(SoundControlTest, AButtonWithASoundSoundsByItself) {
  engine::GameObject& object = engine::GameObject::Create("BackButton");
  auto& button = object.AddComponent<engine::Button>();
  object.AddComponent<UIButtonSound>(SoundType::UI_Back);
  // Gives the added components a frame before the click. The test connects no listener itself, so
  // the sound has to come from UIButtonSound on the same object.
  RunFrames(1);
  button.Click();
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_Back));
  // The button's own sound takes the place of the common click and does not play on top of it.
  EXPECT_FALSE(Sounding(SoundType::UI_Button));
}

TEST_F(SoundControlTest, ACarBoughtOrUpgradedChimes) {
  PlayerCarEvents::OnSuccessPurchaseCar.Raise(2);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_Purchase));
  // Both events use the same sound, so it is stopped in between; otherwise the second check could
  // pass on the purchase chime.
  sounds_->Source(SoundType::UI_Purchase)->Stop();
  PlayerCarEvents::OnSuccessLevelUpCar.Raise(TechnologyPointType::Power, 2, 3);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_Purchase));
}

TEST_F(SoundControlTest, ResultAndBoxSlotSoundsFollowTheGameState) {
  // The finish screen: success only after a run that completed.
  auto& result = engine::GameObject::Create("Result").AddComponent<Sound_UISuccessOrFail>();
  // Disabled first so that the next SetEnabled(true) is a real change. The sound is chosen at that
  // moment, so the game event has to be raised while the component is off.
  result.SetEnabled(false);
  SmallGameEvents::OnSmallGameStart.Raise(SmallGameType::Trial, 1);
  result.SetEnabled(true);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_Fail));
  EXPECT_FALSE(Sounding(SoundType::UI_Success));
  result.SetEnabled(false);
  SmallGameEvents::OnSmallGameComplete.Raise(SmallGameType::Trial, 1);
  result.SetEnabled(true);
  RunFrames(1);
  // UI_Fail is not checked here, since it was started above and never stopped.
  EXPECT_TRUE(Sounding(SoundType::UI_Success));

  // A box slot's button clicks only when the slot holds a box.
  auto& slot = engine::GameObject::Create("Slot").AddComponent<Sound_UIButtonTreasureBoxSelect>();
  // The index counts from 1 while the grade array counts from 0, so slot 3 reads
  // m_treasureBoxGrades[2].
  slot.treasureBoxIndex = 3;
  TreasureBoxManage::m_treasureBoxGrades[2] = 0;
  slot.OnPress();
  RunFrames(1);
  EXPECT_FALSE(Sounding(SoundType::UI_Button));
  TreasureBoxManage::m_treasureBoxGrades[2] = static_cast<int>(TreasureBoxGrade::Yellow);
  slot.OnPress();
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::UI_Button));
}

TEST_F(SoundControlTest, TheSeaportCallsEveryFifteenToThirtySeconds) {
  auto& ambience = engine::GameObject::Create("SceneSound").AddComponent<Sound_Scene>();
  ambience.sceneType = SceneType::Seaport;
  const std::vector<SoundType> calls = {SoundType::UI_Seagull, SoundType::UI_SteamWhistle_01,
                                        SoundType::UI_SteamWhistle_02};
  // The three sources are counted together, so the limits apply to the calls as a whole, whichever
  // sound each call uses.
  const int heard = StartsOver(calls, 180.f);
  EXPECT_GE(heard, 6);   // 180 s / 30 s
  EXPECT_LE(heard, 12);  // 180 s / 15 s
  EXPECT_GE(ambience.nextInterval, 15.f);
  EXPECT_LE(ambience.nextInterval, 30.f);
  GameControl::OnPauseGame.Raise();
  // 60 s is twice the longest interval, so a timer that kept running would have been heard.
  EXPECT_EQ(StartsOver(calls, 60.f), 0) << "the calls wait while the game is paused";
  GameControl::OnResumeGame.Raise();
}

// Two sources are involved: the shared Scene_Spray gives the burst, and the ambience's own
// sound_FireHydrant carries on for kHydrantSpraySeconds. Both have to move to the position sent
// with the crash.
TEST_F(SoundControlTest, AKnockedOverHydrantBurstsThenSpraysWhereItStood) {
  auto& ambience = engine::GameObject::Create("SceneSound").AddComponent<Sound_Scene>();
  ambience.sceneType = SceneType::City;
  RunFrames(2);
  // The two frames above let the ambience create its source; the fatal assert protects the
  // dereferences that follow.
  ASSERT_NE(ambience.sound_FireHydrant.get(), nullptr);
  EXPECT_FALSE(ambience.sound_FireHydrant->isPlaying()) << "no hydrant sprays before a crash";
  const engine::vec3 hydrant{12.f, 0.f, 40.f};
  CrashEvents::OnCrash.Raise(CrashType::FireHydrant, hydrant);
  RunFrames(1);
  EXPECT_TRUE(Sounding(SoundType::Scene_Spray));
  EXPECT_EQ(sounds_->Source(SoundType::Scene_Spray)->transform().position(), hydrant);
  EXPECT_TRUE(ambience.sound_FireHydrant->isPlaying());
  EXPECT_EQ(ambience.sound_FireHydrant->transform().position(), hydrant);
  RunSeconds(Sound_Scene::kHydrantSpraySeconds + 1.f);
  EXPECT_FALSE(ambience.sound_FireHydrant->isPlaying()) << "the spray runs dry";
  GameData::SetSoundState(0);
  // With the sounds off, a second crash at the same place must start neither source.
  CrashEvents::OnCrash.Raise(CrashType::FireHydrant, hydrant);
  RunFrames(2);
  EXPECT_FALSE(ambience.sound_FireHydrant->isPlaying());
  EXPECT_FALSE(Sounding(SoundType::Scene_Spray));
}

}  // namespace
