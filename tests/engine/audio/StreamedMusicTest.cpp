#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/OggVorbisFile.h"

using namespace engine;
namespace A = engine::AudioAnalysis;

namespace vtest {
namespace {

// Plays the music through a point from half a second before it; the largest step of the
// lowpassed mix (a click, not a hi-hat) within `window` seconds of the point.
float StepAround(AudioSource& music, AudioSystem& system, double at, double window) {
  system.ClearCapture();
  music.SetTime(static_cast<float>(at - 0.5));
  App::RunFrames(50, 1.f / 60.f);
  const double point = 0.5;  // the next frame renders from the new place
  float step = 0.f;
  for (int channel : {0, 1}) {
    const auto low = A::Lowpass(A::Channel(system.captured(), channel), 48000, 2000.f);
    step = std::max(step, A::MaxJump(low, 48000, point - window, 2 * window));
  }
  return step;
}

// The file's own samples (the mean of both channels) from a frame, wrapping at the loop.
std::vector<float> FileSamples(const AudioClip& clip, long long from, int count) {
  std::string why;
  auto file = OggVorbisFile::Open(clip.file(), why);
  std::vector<std::int16_t> pcm(static_cast<size_t>(count) * 2);
  std::vector<float> out;
  long long at = from;
  while (static_cast<int>(out.size()) < count) {
    file->Seek(at);
    const int want = static_cast<int>(std::min<long long>(count - static_cast<int>(out.size()), clip.loopEnd() - at));
    const int got = file->Read(pcm.data(), want);
    for (int i = 0; i < got; ++i) out.push_back((pcm[2 * i] + pcm[2 * i + 1]) / 65536.f);
    at = clip.loopStart();
  }
  return out;
}

float Correlation(const std::vector<float>& a, size_t aFirst, const std::vector<float>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < b.size() && aFirst + i < a.size(); ++i) {
    ab += double(a[aFirst + i]) * b[i], aa += double(a[aFirst + i]) * a[aFirst + i], bb += double(b[i]) * b[i];
  }
  return static_cast<float>(ab / std::sqrt(std::max(aa * bb, 1e-20)));
}

// The game's music is streamed from its file and loops without a click: the step at the
// loop point is no larger than around the next bar's downbeat, where the same parts strike.
// Both ways of streaming: the mapped ring and the buffer queue.
class StreamedMusicTest : public AudioTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    App::Shutdown();
    system_.reset();
    AudioSystemSettings settings;
    settings.output = AudioOutputKind::Loopback;
    settings.ringStreams = GetParam();
    system_ = AudioSystem::Create(settings);
    system_->SetCaptureToMemory(true);
    App::AddSystem(system_);
  }
};

TEST_P(StreamedMusicTest, TheStreamedMusicLoopsWithoutAClick) {
  struct Piece {
    const char* name;
    double barSeconds;
  };
  for (const Piece& piece : {Piece{"Music_Menu", 4 * 60.0 / 92}, Piece{"Music_Drive", 4 * 60.0 / 124}}) {
    SCOPED_TRACE(piece.name);
    auto clip = AudioClips::Get(piece.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->streamed());
    EXPECT_TRUE(clip->pcm().empty());
    EXPECT_GE(clip->length(), 60.f);
    auto& music = Source(piece.name, clip);
    music.bus = AudioBus::Music;
    music.Play();
    const double loopEnd = static_cast<double>(clip->loopEnd()) / clip->frequency();
    const float atLoop = StepAround(music, *system_, loopEnd, 0.005);
    EXPECT_LT(music.time(), 0.4f);  // it wrapped to the start
    EXPECT_GT(A::Rms(Mix(), kRate, 0.0, 0.8), 0.02f);
    // Across the wrap the mix is the file's end and then its loop start, without a gap.
    const long long wrapFrame = kRate / 2;
    const auto expected = FileSamples(*clip, clip->loopEnd() - kRate / 10, kRate / 5);
    EXPECT_GT(Correlation(Mix(), static_cast<size_t>(wrapFrame - kRate / 10), expected), 0.98f);
    const float nearBar = StepAround(music, *system_, piece.barSeconds, 0.2);
    EXPECT_LE(atLoop, nearBar * 1.2f) << "step at the loop " << atLoop << ", near a downbeat " << nearBar;
    Destroy(&music.gameObject());
    RunFrames(1);
  }
}

TEST_P(StreamedMusicTest, AStreamThatDoesNotLoopEndsInSilence) {
  auto clip = AudioClips::Get("Ambience_Sea");
  ASSERT_NE(clip, nullptr);
  auto& sea = Source("Sea", clip, /*loop*/ false);
  sea.Play();
  RunFrames(2);
  sea.SetTime(clip->length() - 0.3f);
  system_->ClearCapture();
  RunFrames(30);
  EXPECT_FALSE(sea.isPlaying());
  EXPECT_GT(A::Rms(Mix(), kRate, 0.0, 0.25), 0.01f);
  EXPECT_LT(A::Rms(Mix(), kRate, 0.32, 0.15), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamedMusicTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Ring" : "Queue"; });

}  // namespace
}  // namespace vtest
