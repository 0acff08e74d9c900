// The cost of sound. MixOneSecond renders one second of the mix through the loopback
// output in 60 frames, with what a drive plays: the player car's three engine layers,
// screech and brake, five traffic cars' quieter engine layers 8 to 30 m away, the sea
// ambience and the drive music (both streamed); pitches and volumes change every frame.
// It counts the heap allocations made while mixing (main thread and OpenAL's mixer, which
// runs on this thread for the loopback output): the target is none per frame.
// LoadAllClips reads every clip of content/audio/clips, as start-up does (target: under
// 200 ms; the streamed clips only open their files).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/AllocationCounter.h"

namespace {
using namespace engine;

AudioSource& Layer(const char* name, const char* clip, vec3 position, float volume) {
  auto& s = GameObject::Create(name).AddComponent<AudioSource>();
  s.playOnAwake = false;
  s.spatial = true;
  s.minDistance = 4.f;
  s.maxDistance = 100.f;
  s.loop = true;
  s.volume = volume;
  s.transform().SetPosition(position);
  s.SetClip(AudioClips::Get(clip));
  s.Play();
  return s;
}

void MixOneSecond(benchmark::State& state) {
  App::Shutdown();
  Debug::SetEchoToStderr(false);
  auto audio = AudioSystem::Create(AudioOutputKind::Loopback);
  App::AddSystem(audio);
  GameObject::Create("Camera").AddComponent<AudioListener>();
  std::vector<AudioSource*> car, traffic;
  for (const char* clip : {"Engine_On_Comfort", "Engine_Off_Comfort", "Engine_Idle_Comfort", "Drift", "Brake"}) {
    car.push_back(&Layer(clip, clip, {0.f, 0.f, 5.f}, 0.6f));
  }
  for (int c = 0; c < 5; ++c) {
    const vec3 at{std::sin(c * 1.3f) * (8.f + c * 5.f), 0.f, std::cos(c * 1.3f) * (8.f + c * 5.f)};
    for (const char* clip : {"Engine_On_Comfort", "Engine_Off_Comfort", "Engine_Idle_Comfort"}) {
      traffic.push_back(&Layer("Traffic", clip, at, 0.3f));
    }
  }
  auto& sea = GameObject::Create("Sea").AddComponent<AudioSource>();
  sea.loop = true;
  sea.SetClip(AudioClips::Get("Ambience_Sea"));
  auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
  music.loop = true;
  music.bus = AudioBus::Music;
  music.SetClip(AudioClips::Get("Music_Drive"));
  for (int i = 0; i < 120; ++i) audio->Mix(1.0 / 60);  // voices and buffers made, streams warm
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    vbench::CountAllocations count;
    for (int f = 0; f < 60; ++f, ++frames) {
      const float t = static_cast<float>(frames) / 60.f;
      for (size_t i = 0; i < car.size(); ++i) car[i]->pitch = 1.f + 0.5f * std::sin(t * 0.7f + i);
      for (size_t i = 0; i < traffic.size(); ++i) traffic[i]->volume = 0.2f + 0.1f * std::sin(t + i);
      audio->Mix(1.0 / 60);
    }
    allocations += count.allocations();
  }
  state.counters["voices_heard"] = audio->voicesHeard();
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["audio_seconds"] = benchmark::Counter(static_cast<double>(state.iterations()));
  App::Shutdown();
}
BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void LoadAllClips(benchmark::State& state) {
  int usable = 0;
  for (auto _ : state) {
    AudioClips::Clear();
    usable = AudioClips::PreloadAll();
  }
  state.counters["clips"] = usable;
  AudioClips::Clear();
}
BENCHMARK(LoadAllClips)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
