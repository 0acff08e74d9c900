#pragma once
// Game tests that listen: the game fixture with a loopback audio system that keeps every
// rendered frame in memory, so a test measures what a player would hear.
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioAnalysis.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "support/GameTest.h"

namespace vtest {

class GameAudioTest : public GameTest {
 protected:
  static constexpr int kRate = 48000;

  void SetUp() override {
    GameTest::SetUp();
    engine::AudioMixer::Reset();
    audio_ = engine::AudioSystem::Create(engine::AudioOutputKind::Loopback);
    ASSERT_TRUE(audio_->hasDevice());
    audio_->SetCaptureToMemory(true);
    engine::App::AddSystem(audio_);
  }
  void TearDown() override {
    GameTest::TearDown();
    audio_.reset();
  }

  // The mix so far (mean of both channels).
  std::vector<float> Mix() const { return engine::AudioAnalysis::Channel(audio_->captured()); }
  double Seconds() const { return static_cast<double>(audio_->captured().size() / 2) / kRate; }
  float Rms(double start, double length) const { return engine::AudioAnalysis::Rms(Mix(), kRate, start, length); }

  std::shared_ptr<engine::AudioSystem> audio_;
};

}  // namespace vtest
