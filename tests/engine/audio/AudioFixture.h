#pragma once
// Audio tests render the mix through the loopback output into memory and measure it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioAnalysis.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace vtest {

class AudioTest : public EngineTest {
 protected:
  static constexpr int kRate = 48000;
  static constexpr int kFrameSamples = 800;  // one 1/60 s frame at 48 kHz

  void SetUp() override {
    EngineTest::SetUp();
    engine::AudioMixer::Reset();
    system_ = engine::AudioSystem::Create(engine::AudioOutputKind::Loopback);
    ASSERT_TRUE(system_->hasDevice());
    system_->SetCaptureToMemory(true);
    engine::App::AddSystem(system_);
  }

  // A mono clip of the function of time (seconds), at 48 kHz.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds,
                                                 const std::function<float(double)>& wave) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = wave(static_cast<double>(i) / kRate);
    return engine::AudioClip::FromSamples(name, samples, 1, kRate);
  }
  static std::shared_ptr<engine::AudioClip> Tone(float hz, float seconds = 1.f, float amplitude = 0.5f) {
    // A whole number of cycles, so that the clip loops without a step.
    const double cycles = std::max(1.0, std::round(double(hz) * seconds));
    const double exact = cycles / seconds;
    return Clip("Tone" + std::to_string(static_cast<int>(hz)), seconds,
                [=](double t) { return amplitude * static_cast<float>(std::sin(2.0 * M_PI * exact * t)); });
  }

  engine::AudioSource& Source(const std::string& name, std::shared_ptr<engine::AudioClip> clip, bool loop = true) {
    auto& source = engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = loop;
    source.SetClip(std::move(clip));
    return source;
  }

  // The captured mix so far (mean of both channels, or one channel).
  std::vector<float> Mix(int channel = -1) const { return engine::AudioAnalysis::Channel(system_->captured(), channel); }
  double Seconds() const { return static_cast<double>(system_->captured().size() / 2) / kRate; }

  std::shared_ptr<engine::AudioSystem> system_;
};

}  // namespace vtest
