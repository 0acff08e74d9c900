/*
 * Checks failed loads, recording to a file and the count of samples rendered per frame. The
 * fixture captures the mix in memory, so the tests compare that capture with silence, with the
 * recorded file or with an expected length.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AudioFixture.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Debug.h"

using namespace engine;
namespace A = engine::AudioAnalysis;

namespace vtest {
namespace {

TEST_F(AudioTest, AMissingOrCorruptClipIsLoggedAndItsSoundStaysSilent) {
  const auto corrupt = saveFolder_ / "Corrupt.ogg";
  std::ofstream(corrupt) << "OggS but not really a Vorbis stream";
  Debug::Capture log;
  EXPECT_EQ(AudioClips::Get("NoSuchClip"), nullptr);
  EXPECT_EQ(AudioClips::Get("NoSuchClip"), nullptr);
  EXPECT_EQ(AudioClips::Get("../GameData/CarData"), nullptr);
  EXPECT_EQ(AudioClip::Load(corrupt, "Corrupt"), nullptr);
  EXPECT_EQ(AudioClip::OpenStream(corrupt, "Corrupt"), nullptr);
  // Five calls give four errors: one for NoSuchClip, one for the name with a parent path, and two
  // for the corrupt file, which Load and OpenStream each report.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);  // the missing name once, however often it is asked for
  EXPECT_TRUE(log.Contains("NoSuchClip.ogg (no such file)"));
  EXPECT_TRUE(log.Contains("Corrupt.ogg (not an Ogg Vorbis file)"));

  auto& source = Source("Crash", AudioClips::Get("NoSuchClip"), false);
  source.Play();
  source.PlayOneShot(nullptr);
  RunFrames(10);
  EXPECT_FALSE(source.isSounding());
  EXPECT_LT(A::Rms(Mix(), kRate, 0.0, 1.0), 1e-6f);
}

TEST_F(AudioTest, RecordingWritesEveryRenderedSampleToAWavFile) {
  const auto file = saveFolder_ / "mix.wav";
  ASSERT_TRUE(system_->RecordToFile(file));
  Source("Tone", Tone(440.f, 1.f, 0.25f)).Play();
  RunFrames(45);
  system_->StopRecording();
  std::vector<float> samples;
  int channels = 0, frequency = 0;
  ASSERT_TRUE(ReadWav(file, samples, channels, frequency));
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(frequency, kRate);
  ASSERT_EQ(samples.size(), system_->captured().size());
  // 45 frames of 800 samples in 2 channels make 72000 values.
  EXPECT_EQ(samples.size(), static_cast<size_t>(45 * kFrameSamples * 2));
  // The odd stride lands on both channels in turn, and the tolerance leaves room for rounding in
  // the file.
  for (size_t i = 0; i < samples.size(); i += 997) EXPECT_NEAR(samples[i], system_->captured()[i], 1.f / 16000);
}

TEST_F(AudioTest, FramesThatAreNotWholeSamplesCarryTheRestSoNoTimeIsLost) {
  // The fraction has to be carried from frame to frame: cutting each frame to 685 samples would
  // give 47950 after 70 frames, 50 short of the full second.
  for (int i = 0; i < 70; ++i) App::RunFrame(1.f / 70.f);  // 685.7 samples a frame
  EXPECT_EQ(system_->captured().size() / 2, static_cast<size_t>(kRate));
}

}  // namespace
}  // namespace vtest
