// The player car heard from behind, where the follow camera hears it: the mix of scripted
// drives on the test track, measured as a player would hear it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "car/CarAudio.h"
#include "car/CarControl.h"
#include "car/CarEnums.h"
#include "car/CarGearDetect.h"
#include "car/CarSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/resources/Resources.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/NameTables.h"
#include "scenes/TestTrack.h"
#include "support/GameAudioTest.h"

namespace {
using engine::Input;
using engine::KeyCode;
namespace A = engine::AudioAnalysis;

// The share of a window's energy that lies between lowHz and highHz.
float BandShare(const std::vector<float>& mix, int rate, double start, float lowHz, float highHz) {
  // The window is a fixed 4096 samples from start. Callers begin 0.1 s before the end of the mix,
  // which holds that many samples at any rate from 40960 Hz up.
  constexpr int kSize = 4096;
  const auto spectrum = A::MagnitudeSpectrum(mix, static_cast<long long>(start * rate), kSize);
  double in = 0.0, all = 0.0;
  // Bin 0 is the constant offset of the signal and not a sound, so it is left out of both sums.
  for (size_t k = 1; k < spectrum.size(); ++k) {
    // Bin k stands for k * rate / 4096. At a rate of 48000 the bins lie about 11.7 Hz apart, so
    // band edges are only that exact.
    const double hz = static_cast<double>(k) * rate / kSize;
    const double e = static_cast<double>(spectrum[k]) * spectrum[k];
    all += e;
    if (hz >= lowHz && hz <= highHz) in += e;
  }
  // A silent window has no energy to divide by and gives a share of 0.
  return all > 0.0 ? static_cast<float>(in / all) : 0.f;
}

// Records when the car's body first meets something at crash speed (unscaled seconds).
class ContactClock : public engine::Behaviour {
 public:
  // Negative until the first contact; tests use that to tell whether anything was hit.
  double firstContact = -1.0;
  void OnCollisionEnter(const engine::Collision& c) override {
    // Only the first hit is kept, so later bounces cannot move the time. The limit of 2.5 m/s lies
    // between the touch at 2 and the crash at 3 that another test tells apart.
    if (firstContact < 0.0 && engine::Vector3::Magnitude(c.relativeVelocity) > 2.5f) firstContact = engine::Time::unscaledTime();
  }
};

// Keeps plain pointers to the car and its sound component, both owned by the loaded scene. Each
// Spawn loads the track again and sets them anew, so a pointer taken from an earlier car must not
// be used after it.
class CarAudioTest : public vtest::GameAudioTest {
 protected:
  // A car on the track with ears 6 m behind and 2 m above it.
  void Spawn(int model, const engine::vec3& at = TestTrack::kSpawn, float yaw = 0.f) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
    car_ = TestTrack::SpawnCar(model, at, yaw);
    ASSERT_NE(car_, nullptr);
    // A child of the car, so the ears keep their distance while it drives and turns, and loudness
    // does not change with the car's position on the track.
    engine::GameObject& ears = engine::GameObject::Create("Ears", &car_->transform());
    ears.transform().SetLocalPosition({0.f, 2.f, -6.f});
    ears.AddComponent<engine::AudioListener>();
    sound_ = car_->GetComponent<CarAudio>();
    ASSERT_NE(sound_, nullptr);
  }
  // Past the start sound: the engine idles.
  void SpawnIdling(int model, const engine::vec3& at = TestTrack::kSpawn, float yaw = 0.f) {
    Spawn(model, at, yaw);
    RunSeconds(3.5f);
  }
  // The window ends at the present moment, so its length must not exceed what was run since the
  // last change in sound, or the older sound is measured too.
  float RmsOfLast(double seconds) const { return Rms(Seconds() - seconds, seconds); }
  void MuteEngine() {
    // Muting leaves the layers running and only takes them out of the mix. The three sources must
    // exist, so the engine has to be set up first.
    for (auto* s : {sound_->engineSoundOn.get(), sound_->engineSoundOff.get(), sound_->engineSoundIdle.get()}) s->mute = true;
  }
  engine::GameObject* car_ = nullptr;
  CarAudio* sound_ = nullptr;
};

struct GearSample {
  int gear;
  float hz;
};

TEST_F(CarAudioTest, TheEngineNoteClimbsThroughEachGearAndFallsAtEachUpShift) {
  // The note's strongest partial in a band that holds one partial of each set's firing
  // rate through the whole pitch range: Lykan (Sport set, 140 Hz firing), Rolls-Royce
  // (Comfort, 100 Hz), Hummer (Offroad, 62 Hz: its fundamental).
  struct Case {
    int model;
    float lowHz, highHz;
  } cases[] = {{1, 200.f, 1000.f}, {2, 200.f, 1000.f}, {3, 40.f, 125.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("car model " + std::to_string(c.model));
    SpawnIdling(c.model);
    auto* gears = car_->GetComponent<CarGearDetect>();
    Input::SetKey(KeyCode::W, true);
    std::vector<GearSample> samples;
    // 25 seconds at full throttle, one sample every 0.1 s, each measured over just that tenth.
    for (int i = 0; i < 250; ++i) {
      RunSeconds(0.1f);
      samples.push_back({gears->currentGearNum, A::DominantFrequency(Mix(), kRate, Seconds() - 0.1, 0.1, c.lowHz, c.highHz)});
    }
    Input::SetKey(KeyCode::W, false);
    int upShifts = 0;
    size_t gearStart = 0;
    // The limit leaves room for the sample four places on, which is read after each shift.
    for (size_t i = 1; i + 4 < samples.size(); ++i) {
      // Takes only a step of one gear upward from a forward gear. Down-shifts and the change into
      // first gear are passed over.
      if (samples[i].gear != samples[i - 1].gear + 1 || samples[i - 1].gear < 1) continue;
      ++upShifts;
      // The last sample in the old gear against one half a second later, when the note has settled
      // in the new gear.
      const float before = samples[i - 1].hz, after = samples[i + 4].hz;
      // A fall of more than 3 percent is asked for: a note of 400 Hz has to end below 388.
      EXPECT_LT(after, before * 0.97f) << "up-shift into gear " << samples[i].gear;
      // A gear held for less than a second is too short to judge the climb. The climb is measured
      // from five samples after the shift, so the fall itself does not distort its start.
      if (i - gearStart >= 10) {
        EXPECT_GT(before, samples[gearStart + 5].hz * 1.03f) << "climb through gear " << samples[i - 1].gear;
      }
      gearStart = i;
    }
    // Without this, a car that never shifted would pass with no comparison made.
    EXPECT_GE(upShifts, 3);
    ResetGame();
  }
}

TEST_F(CarAudioTest, ASlideScreechesAndAStraightRunDoesNot) {
  SpawnIdling(1);
  Input::SetKey(KeyCode::W, true);
  RunSeconds(6.f);
  Input::SetKey(KeyCode::W, false);
  RunSeconds(0.3f);
  // The screech's noise bands (700 Hz to 3 kHz) against everything else heard.
  const float straight = BandShare(Mix(), kRate, Seconds() - 0.1, 700.f, 3000.f);
  EXPECT_EQ(sound_->driftSound->isPlaying(), false);
  // Steering together with the space key breaks the car into a slide at the speed gained above.
  Input::SetKey(KeyCode::D, true);
  Input::SetKey(KeyCode::Space, true);
  RunSeconds(0.8f);
  const float slide = BandShare(Mix(), kRate, Seconds() - 0.1, 700.f, 3000.f);
  Input::SetKey(KeyCode::D, false);
  Input::SetKey(KeyCode::Space, false);
  // Makes sure the car really slid, so a failure in the next lines points to the sound and not to
  // the driving.
  EXPECT_GT(sound_->totalSkidValue, 0.5f);
  EXPECT_LT(straight, 0.15f);
  EXPECT_GT(slide, 0.3f);
  // The relative test goes beyond the two fixed limits: a straight share of 0.14 would ask for
  // more than 0.42 in the slide.
  EXPECT_GT(slide, straight * 3.f);
}

TEST_F(CarAudioTest, AWallCrashIsHeardWithin50MillisecondsOfTheContact) {
  SpawnIdling(1, {0.f, 0.f, -25.f}, 180.f);  // facing the crash wall at z = -60
  // Sits on the car itself, so it is told of the same collisions as the car's sound component.
  auto& clock = car_->AddComponent<ContactClock>();
  MuteEngine();  // the crash alone in the mix
  Input::SetKey(KeyCode::W, true);
  // Stops at the first contact or after 600 frames, so a car that never arrives ends in the
  // failure message below and not in an endless loop.
  for (int f = 0; f < 600 && clock.firstContact < 0.0; ++f) RunFrames(1);
  Input::SetKey(KeyCode::W, false);
  ASSERT_GE(clock.firstContact, 0.0) << "the car never reached the wall";
  RunSeconds(0.3f);
  // The search starts 0.2 s before the contact, so sounds from earlier in the drive are not taken
  // for the crash. Contact time and mix time are compared directly, which needs both to count from
  // the same start.
  const double onset = A::OnsetTime(Mix(), kRate, 0.01f, clock.firstContact - 0.2);
  ASSERT_GE(onset, 0.0) << "no crash heard";
  EXPECT_LT(std::abs(onset - clock.firstContact), 0.05);
  EXPECT_EQ(sound_->crashSound->clip()->name(), "Crash_Metal");
}

TEST_F(CarAudioTest, ACrashSoundsByWhatWasHitAndHowHard) {
  SpawnIdling(1);
  engine::GameObject& other = engine::GameObject::Create("Other");
  // The expected values lie on a line between 5 and 80 m/s, held at both ends. 42.5 is halfway,
  // giving volume 0.3 + 0.35 = 0.65 and pitch 0.8 + 0.2 = 1; 3 gets the lowest values and 120 the
  // same as 80.
  struct Case {
    int layer;
    float speed;
    const char* clip;  // nullptr: no crash
    float volume, pitch;
  } cases[] = {
      {LayerManage::Wall(), 2.f, nullptr, 0.f, 0.f},  // a touch, not a crash
      {LayerManage::Wall(), 3.f, "Crash_Metal", 0.3f, 0.8f},
      {LayerManage::Box(), 42.5f, "Crash_Soft", 0.65f, 1.f},
      {LayerManage::Tree(), 80.f, "Crash_Wood", 1.f, 1.2f},
      {LayerManage::AICar(), 120.f, "Crash_Metal", 1.f, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer) + " at " + std::to_string(c.speed) + " m/s");
    // Silences the crash of the case before, so that each case is heard from the main source and
    // not from a copy. Before the first crash there may be no source yet.
    if (sound_->crashSound.get()) sound_->crashSound->Stop();
    other.SetLayer(c.layer);
    // The collision is built by hand and passed straight to the handler, so layer and speed are
    // exact and no physics takes part.
    engine::Collision hit;
    hit.gameObject = &other;
    hit.relativeVelocity = {0.f, 0.f, c.speed};
    hit.contacts.push_back({});
    sound_->OnCollisionEnter(hit);
    engine::AudioSource* crash = sound_->crashSound.get();
    if (!c.clip) {
      EXPECT_TRUE(!crash || !crash->isPlaying());
      continue;
    }
    ASSERT_NE(crash, nullptr);
    EXPECT_TRUE(crash->isPlaying());
    EXPECT_EQ(crash->clip()->name(), c.clip);
    EXPECT_NEAR(crash->volume, c.volume, 1e-4f);
    EXPECT_NEAR(crash->pitch, c.pitch, 1e-4f);
  }
  // A second crash while the first sounds is heard over it, from a copy that goes away.
  engine::Collision again;
  again.gameObject = &other;
  again.relativeVelocity = {0.f, 0.f, 20.f};
  again.contacts.push_back({});
  // The crash of the last case is still sounding, as no frame has run since it began. That is what
  // makes this one use a copy.
  sound_->OnCollisionEnter(again);
  RunFrames(1);
  EXPECT_EQ(car_->GetComponentsInChildren<engine::AudioSource>().size(), 9u) << "the eight sources and one copy";
  RunSeconds(3.f);
  EXPECT_EQ(car_->GetComponentsInChildren<engine::AudioSource>().size(), 8u);
}

TEST_F(CarAudioTest, PausingTheGameSilencesTheCarAndResumingBringsItBack) {
  SpawnIdling(1);
  Input::SetKey(KeyCode::W, true);
  RunSeconds(2.f);
  GameControl::OnPauseGame.Raise();
  RunSeconds(0.5f);
  // Measures only the last 0.3 s of the half second, which leaves the sound 0.2 s to die away.
  EXPECT_LT(RmsOfLast(0.3), 1e-4f);
  // Paused and not stopped, so the layer can go on after the resume.
  EXPECT_TRUE(sound_->engineSoundOn->isPaused());
  // The pause screen's switch, off and on again, while the game stands.
  GameData::SetSoundState(0);
  RunSeconds(0.2f);
  GameData::SetSoundState(1);
  RunSeconds(0.3f);
  // Turning the switch back on must not start the car's sound while the game is still paused.
  EXPECT_LT(RmsOfLast(0.3), 1e-4f);
  GameControl::OnResumeGame.Raise();
  RunSeconds(0.5f);
  EXPECT_GT(RmsOfLast(0.3), 0.02f);
  Input::SetKey(KeyCode::W, false);
}

TEST_F(CarAudioTest, TheSoundSwitchSilencesTheCarAtOnceAndItsStateSurvivesARestart) {
  SpawnIdling(1);
  EXPECT_GT(RmsOfLast(0.5), 0.02f);
  GameData::SetSoundState(0);
  RunSeconds(0.5f);
  EXPECT_LT(RmsOfLast(0.4), 1e-4f);
  GameData::SetSoundState(1);
  RunSeconds(0.5f);
  EXPECT_GT(RmsOfLast(0.3), 0.02f) << "the engine comes back with the switch";

  GameData::SetSoundState(0);
  RestartGame();
  // The restart drops the settings held in memory, so the state checked next comes from what was
  // saved.
  GameData::ReadSettings();
  ASSERT_FALSE(GameData::GetSoundState());
  // Not SpawnIdling, because the first frame itself is under test here.
  Spawn(1);
  RunFrames(1);
  // With sound off the engine counts as running at once, without its start sound.
  EXPECT_TRUE(sound_->engineRunning);
  EXPECT_EQ(sound_->enigne_TurnOnSound.get(), nullptr);
  RunSeconds(2.f);
  EXPECT_LT(RmsOfLast(1.5), 1e-4f);
}

TEST_F(CarAudioTest, TheEngineStopsAndStartsAgainWithItsStartSound) {
  Spawn(1);
  RunFrames(1);
  ASSERT_NE(sound_->enigne_TurnOnSound.get(), nullptr);
  EXPECT_TRUE(sound_->enigne_TurnOnSound->isPlaying());
  EXPECT_FALSE(sound_->engineRunning);
  // The engine counts as running before the start sound's source has gone, which is why the two
  // are checked a second apart.
  RunSeconds(2.1f);
  EXPECT_TRUE(sound_->engineRunning);
  RunSeconds(1.f);
  EXPECT_EQ(sound_->enigne_TurnOnSound.get(), nullptr) << "the start sound goes when it has played";

  // The same call stops a running engine and starts a stopped one; its second use below plays the
  // start sound again.
  sound_->KillOrStartEngine();
  RunSeconds(0.5f);
  EXPECT_FALSE(sound_->engineRunning);
  EXPECT_FALSE(sound_->engineSoundIdle->isPlaying()) << "the layers wind down and stop";
  EXPECT_LT(RmsOfLast(0.3), 1e-4f);
  sound_->KillOrStartEngine();
  RunFrames(1);
  EXPECT_TRUE(sound_->enigne_TurnOnSound->isPlaying());
  RunSeconds(2.5f);
  EXPECT_TRUE(sound_->engineSoundIdle->isPlaying());
}

TEST_F(CarAudioTest, EverySecondGearChangeClunks) {
  SpawnIdling(1);
  auto* gears = car_->GetComponent<CarGearDetect>();
  // Left on, it would write its own gear over the values set in the loop.
  gears->SetEnabled(false);  // the test sets the displayed gear
  std::vector<bool> clunks;
  for (int gear : {1, 2, 3, 4}) {
    gears->currentGearNum = gear;
    RunFrames(1);
    clunks.push_back(sound_->gearShiftSound->isPlaying());
    RunSeconds(0.5f);  // past the clunk's length
  }
  // The first change is silent and the second clunks, then the pattern repeats. The half second
  // after each gear keeps a clunk from being counted again for the next one.
  EXPECT_EQ(clunks, (std::vector<bool>{false, true, false, true}));
}

TEST_F(CarAudioTest, TheStabilizerModePicksTheEngineSet) {
  struct Case {
    int mode;
    const char* onClip;  // nullptr: no engine layers
  } cases[] = {{1, "Engine_On_Comfort"}, {2, "Engine_On_Offroad"}, {3, "Engine_On_Comfort"}, {4, "Engine_On_Sport"}, {7, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Spawn(1);
    // Set before the first frame runs, so the engine layers are chosen from this mode and not from
    // the car's own. The model stays the same throughout, so only the mode can make the
    // difference.
    car_->GetComponent<CarSetting>()->stabilizerMode = static_cast<CarStabilizerMode>(c.mode);
    RunSeconds(3.5f);
    if (!c.onClip) {
      // A mode without an engine set makes no layer sources at all, so these are null and not
      // merely silent.
      EXPECT_EQ(sound_->engineSoundOn.get(), nullptr);
      EXPECT_EQ(sound_->engineSoundIdle.get(), nullptr);
    } else {
      ASSERT_NE(sound_->engineSoundOn.get(), nullptr);
      EXPECT_EQ(sound_->engineSoundOn->clip()->name(), c.onClip);
      // At rest: the idle layer carries the sound, the on-throttle layer follows the pedal (0).
      EXPECT_NEAR(sound_->engineSoundIdle->volume, 1.f, 1e-3f);
      EXPECT_LT(sound_->engineSoundOn->volume, 0.05f);
    }
    ResetGame();
  }
}

TEST_F(CarAudioTest, AMissingOrCorruptClipIsLoggedAndOnlyItsSoundStaysSilent) {
  // A content folder like the game's, with the screech's file damaged and the metal crash's
  // file gone.
  const std::filesystem::path real = engine::Resources::ContentFolder();
  // The changed folder lives under the test's save folder and links to the real files, so the
  // game's own content is not touched.
  const std::filesystem::path content = saveFolder_ / "content";
  std::filesystem::create_directories(content / "audio" / "clips");
  std::filesystem::create_directory_symlink(real / "GameData", content / "GameData");
  for (const auto& entry : std::filesystem::directory_iterator(real / "audio" / "clips")) {
    const std::string name = entry.path().filename().string();
    if (name == "Crash_Metal.ogg") continue;
    if (name == "Drift.ogg") {
      // Begins like a real Ogg file but has no usable sound after that, so opening works and
      // decoding fails. The metal crash covers the other case, a file that is not there.
      std::ofstream(content / "audio" / "clips" / name) << "OggS, but only a few bytes of it";
      continue;
    }
    std::filesystem::create_symlink(entry.path(), content / "audio" / "clips" / name);
  }
  engine::Resources::SetContentFolder(content);
  // Clips loaded earlier would otherwise be served from memory and the damaged folder would go
  // unnoticed.
  engine::AudioClips::Clear();
  // Has to stand before the car is made, because the messages are expected while its sounds are
  // set up.
  engine::Debug::Capture log;
  SpawnIdling(1);
  EXPECT_TRUE(log.Contains("\"Drift\" stays silent"));
  EXPECT_TRUE(log.Contains("\"Crash_Metal\" stays silent"));
  EXPECT_GT(RmsOfLast(0.5), 0.02f) << "the engine still sounds";

  engine::GameObject& wall = engine::GameObject::Create("Wall");
  wall.SetLayer(LayerManage::Wall());
  engine::Collision hit;
  hit.gameObject = &wall;
  hit.relativeVelocity = {0.f, 0.f, 30.f};
  hit.contacts.push_back({});
  sound_->OnCollisionEnter(hit);
  // The source exists even without its clip, so a crash is handled as usual and just makes no
  // sound.
  EXPECT_FALSE(sound_->crashSound->isPlaying());
  EXPECT_EQ(sound_->driftSound->clip(), nullptr);
  // Folder and loaded clips are shared by the whole program. Both are put back, so that later
  // tests do not read the damaged set.
  engine::Resources::SetContentFolder(real);
  engine::AudioClips::Clear();
}

}  // namespace
