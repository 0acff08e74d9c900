/*
 * Plays generated tones and measures the captured mix for loudness, dominant frequency and onset
 * time. With the fixture's 800 samples a frame at 48 kHz, 30 frames make half a second, and the
 * start times given to the measuring calls follow from such frame counts. Windows mostly begin a
 * little after a change, to leave the transition out. Where several sources play, each has its own
 * frequency, which tells them apart in the mix. The last test has no device and so checks state
 * and clocks instead of sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "AudioFixture.h"

using namespace engine;
namespace A = engine::AudioAnalysis;

namespace vtest {
namespace {

// Three stretches of half a second each: 440 Hz becomes 660 Hz at pitch 1.5 and 220 Hz at 0.5. The
// windows of 0.35 s from 0.1, 0.6 and 1.1 s each lie within one stretch.
TEST_F(AudioTest, APitchChangeShowsInTheDominantFrequency) {
  auto& source = Source("Tone", Tone(440.f));
  source.Play();
  RunFrames(30);
  source.pitch = 1.5f;
  RunFrames(30);
  source.pitch = 0.5f;
  RunFrames(30);
  const auto mix = Mix();
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 0.1, 0.35), 440.f, 3.f);
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 0.6, 0.35), 660.f, 4.f);
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 1.1, 0.35), 220.f, 3.f);
}

// Each 20 frames last a third of a second, so the stretches begin at 0, 0.33 and 0.67 s. The last
// must bring 300 Hz back without a second Play, which shows that the music ran on at volume zero.
TEST_F(AudioTest, TheMusicBusAtZeroSilencesMusicButNotSounds) {
  auto& music = Source("Music", Tone(300.f));
  music.bus = AudioBus::Music;
  auto& sound = Source("Sound", Tone(1000.f));
  AudioMixer::SetBusVolume(AudioBus::Music, 0.f);
  music.Play();
  RunFrames(20);  // music alone, at zero
  sound.Play();
  RunFrames(20);  // music and sound
  sound.Stop();
  AudioMixer::SetBusVolume(AudioBus::Music, 1.f);
  RunFrames(20);  // music alone, back up
  const auto mix = Mix();
  EXPECT_LT(A::Rms(mix, kRate, 0.0, 0.33), 1e-4f);
  EXPECT_GT(A::Rms(mix, kRate, 0.36, 0.3), 0.1f);
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 0.36, 0.3), 1000.f, 5.f);
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 0.7, 0.3), 300.f, 5.f);
  EXPECT_TRUE(music.isPlaying());  // silenced, not stopped
}

// The clip plays for 0.3 s, rests until 0.8 s and then goes on from 0.3 s. Its change of tone at
// 0.5 s therefore falls at 1.0 s in the mix, between the last two frequency windows.
TEST_F(AudioTest, APausedSourceIsSilentAndResumesWhereItStopped) {
  // 200 Hz for half a second, then 800 Hz: the tone tells where playback is.
  auto clip = Clip("TwoTones", 1.f, [](double t) { return 0.5f * static_cast<float>(std::sin(2 * M_PI * (t < 0.5 ? 200 : 800) * t)); });
  auto& source = Source("TwoTones", clip, false);
  source.Play();
  RunFrames(18);  // 0.3 s into the clip
  source.Pause();
  RunFrames(30);
  EXPECT_TRUE(source.isPaused());
  EXPECT_NEAR(source.time(), 0.3f, 0.01f);
  source.UnPause();
  RunFrames(30);
  const auto mix = Mix();
  EXPECT_LT(A::Rms(mix, kRate, 0.31, 0.48), 1e-4f);                        // paused
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 0.81, 0.15), 200.f, 4.f);   // the rest of the first tone
  EXPECT_NEAR(A::DominantFrequency(mix, kRate, 1.02, 0.25), 800.f, 6.f);   // then the second
  // The search starts at 0.5 s, inside the pause, so it finds the resumption and not the first
  // start.
  EXPECT_NEAR(A::OnsetTime(mix, kRate, 0.05f, 0.5), 0.8, 1.0 / 60);
}

TEST_F(AudioTest, AOneShotStartsWithinOneFrameOfItsCall) {
  auto click = Clip("Click", 0.05f, [](double t) { return 0.8f * static_cast<float>(std::sin(2 * M_PI * 2000 * t)); });
  // The source has no clip and keeps the helper's default of looping, yet the one-shot must end
  // after a single pass.
  auto& source = Source("Interface", nullptr);
  RunFrames(10);
  const double called = Seconds();
  source.PlayOneShot(click);
  EXPECT_TRUE(source.isSounding());
  RunFrames(10);
  const double onset = A::OnsetTime(Mix(), kRate, 0.05f);
  EXPECT_GE(onset, called - 0.003);  // the 2 ms measuring window reaches back
  EXPECT_LE(onset, called + 1.0 / 60);
  EXPECT_FALSE(source.isSounding());  // 50 ms later it has ended by itself
}

TEST_F(AudioTest, DistanceRollOffLowersAFarSourceAndSilencesOneBeyondItsRange) {
  auto& source = Source("Horn", Tone(500.f));
  source.spatial = true;
  source.minDistance = 2.f;
  source.maxDistance = 100.f;
  source.Play();
  // One distance inside minDistance, two between the limits and one beyond maxDistance. Each of
  // the middle two must lose more than 70 percent of the loudness before it.
  const float distances[] = {1.f, 10.f, 50.f, 150.f};
  float rms[4];
  for (int i = 0; i < 4; ++i) {
    source.transform().SetPosition({0.f, 0.f, distances[i]});  // straight ahead of the origin's listener
    const double start = Seconds();
    RunFrames(15);
    // Measuring starts 0.05 s after the move and ends at 0.2 s, within the 0.25 s that 15 frames
    // render.
    rms[i] = A::Rms(Mix(), kRate, start + 0.05, 0.15);
  }
  EXPECT_GT(rms[0], 0.1f);
  EXPECT_LT(rms[1], rms[0] * 0.3f);
  EXPECT_LT(rms[2], rms[1] * 0.3f);
  EXPECT_LT(rms[3], 1e-4f);
  EXPECT_TRUE(source.isPlaying());  // out of range plays on, unheard
}

TEST_F(AudioTest, A3DSourceFollowsItsObjectAndIsHeardFromItsSide) {
  auto& source = Source("Engine", Tone(300.f));
  source.spatial = true;
  source.Play();
  // Returns right loudness over left, so the overall volume cancels out; the floor of 1e-6
  // prevents a division by zero when the left is silent. The window ends 0.17 s after the move,
  // within the 0.2 s of 12 frames.
  auto side = [&](float x) {
    source.transform().SetPosition({x, 0.f, 0.f});
    const double start = Seconds();
    RunFrames(12);
    return A::Rms(Mix(1), kRate, start + 0.05, 0.12) / std::max(A::Rms(Mix(0), kRate, start + 0.05, 0.12), 1e-6f);
  };
  EXPECT_GT(side(5.f), 2.f);    // to the right: louder on the right
  EXPECT_LT(side(-5.f), 0.5f);  // moved to the left
}

// The source stays at x = 5 and only the listener changes. The back camera has the higher depth
// and is turned round, so it hears the source on its left; once it is disabled, the front camera
// hears the same source on its right.
TEST_F(AudioTest, TheListenerFollowsTheDrawingCameraOnTop) {
  auto& front = GameObject::Create("FrontCamera");
  front.AddComponent<Camera>().depth = 0.f;
  front.AddComponent<AudioListener>();
  auto& back = GameObject::Create("BackCamera");
  back.transform().SetEulerAngles({0.f, 180.f, 0.f});  // faces -z: its right is -x
  back.AddComponent<Camera>().depth = 1.f;
  back.AddComponent<AudioListener>();
  auto& source = Source("Engine", Tone(300.f));
  source.spatial = true;
  source.transform().SetPosition({5.f, 0.f, 0.f});
  source.Play();
  auto rightOverLeft = [&] {
    const double start = Seconds();
    RunFrames(12);
    return A::Rms(Mix(1), kRate, start + 0.05, 0.12) / std::max(A::Rms(Mix(0), kRate, start + 0.05, 0.12), 1e-6f);
  };
  EXPECT_EQ(AudioListener::Current(), back.GetComponent<AudioListener>());
  EXPECT_LT(rightOverLeft(), 0.5f);
  back.GetComponent<Camera>()->SetEnabled(false);  // the view switches to the front camera
  EXPECT_EQ(AudioListener::Current(), front.GetComponent<AudioListener>());
  EXPECT_GT(rightOverLeft(), 2.f);
}

TEST_F(AudioTest, WhenVoicesRunOutTheLeastImportantSourceGoesUnheardButPlaysOn) {
  // The fixture has already added a system, so that one is shut down and released before a system
  // with two voices takes its place.
  App::Shutdown();
  system_.reset();
  AudioSystemSettings settings;
  settings.output = AudioOutputKind::Loopback;
  settings.voices = 2;
  system_ = AudioSystem::Create(settings);
  system_->SetCaptureToMemory(true);
  App::AddSystem(system_);
  auto& a = Source("A", Tone(400.f));
  auto& b = Source("B", Tone(900.f));
  auto& low = Source("Low", Tone(2500.f));
  // Ranks this source behind the two left at the default priority, so it is the one to go without
  // a voice.
  low.priority = 200;
  a.Play();
  b.Play();
  low.Play();
  RunFrames(30);
  EXPECT_EQ(system_->voicesHeard(), 2);
  // The 8192 samples from sample 12000 on end before the 24000 rendered so far. A bin spans 48000
  // / 8192 = 5.86 Hz, so 400 Hz falls into bin 68 and 2500 Hz into bin 426.
  const auto spectrum = A::MagnitudeSpectrum(Mix(), 12000, 8192);
  const auto at = [&](float hz) { return spectrum[static_cast<size_t>(hz * 8192 / kRate)]; };
  EXPECT_GT(at(400.f), 50.f * at(2500.f));
  // 30 frames are 0.5 s, so the unheard source's clock has kept full pace.
  EXPECT_NEAR(low.time(), 0.5f, 0.02f);
  a.Stop();
  RunFrames(30);
  // The search is limited to 1500 to 4000 Hz because B still sounds at 900 Hz and could otherwise
  // come out as the dominant tone.
  EXPECT_NEAR(A::DominantFrequency(Mix(), kRate, 0.6, 0.3, 1500.f, 4000.f), 2500.f, 10.f);  // it takes the free voice
}

// Without a device (headless runs) nothing is rendered, but playback moves on alike.
class SilentAudioTest : public EngineTest {
 protected:
  // Builds on EngineTest and not on AudioTest, whose SetUp requires a device.
  void SetUp() override {
    EngineTest::SetUp();
    system_ = AudioSystem::Create(AudioOutputKind::None);
    App::AddSystem(system_);
  }
  std::shared_ptr<AudioSystem> system_;
};

TEST_F(SilentAudioTest, WithoutADeviceSourcesStillPlayAndEnd) {
  EXPECT_FALSE(system_->hasDevice());
  std::vector<float> half(24000, 0.1f);
  auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
  music.bus = AudioBus::Music;
  music.loop = true;
  music.SetClip(AudioClip::FromSamples("Music_Menu", half, 1, 48000));  // plays on awake
  auto& button = GameObject::Create("Button").AddComponent<AudioSource>();
  button.playOnAwake = false;
  button.PlayOneShot(AudioClip::FromSamples("UI_Button", half, 1, 48000));
  RunFrames(6);
  // The report gives the music by its clip name but the playing sources by their object names.
  EXPECT_EQ(AudioSystem::Report().dump(), R"({"music": "Music_Menu", "playing": ["Music", "Button"]})");
  EXPECT_NEAR(music.time(), 0.1f, 1e-3f);
  RunFrames(30);  // 0.6 s: the one-shot's half second is over, the music has looped
  EXPECT_FALSE(button.isSounding());
  // Both clips last 24000 / 48000 = 0.5 s, so after 36 frames the music stands at 0.6 - 0.5 = 0.1
  // s again.
  EXPECT_NEAR(music.time(), 0.1f, 1e-3f);
  music.Pause();
  RunFrames(6);
  // Pausing takes the music out of both report entries, while its position below stays at 0.1 s.
  EXPECT_EQ(AudioSystem::Report().dump(), R"({"music": null, "playing": []})");
  EXPECT_NEAR(music.time(), 0.1f, 1e-3f);
}

}  // namespace
}  // namespace vtest
