// The cost of the game's sound during a drive: the player car (full pedal on the test
// track, CarAudio with its eight sources), five traffic cars close by (TrafficCarAudio),
// the Seaport's ambience (the sea and its calls), the drive music and the interface player.
//   SoundBehavioursFrame  main-thread cost of one frame of CarAudio, the five traffic
//                         engines, Sound_Scene and PlayMusicControl, with the heap
//                         allocations they make (target: none)
//   DriveMixOneSecond     the mixer's cost for one second of that drive's audio (60 frames
//                         rendered through the loopback output), with its allocations
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/PlayMusicControl.h"
#include "audio/Sound_Scene.h"
#include "car/CarAudio.h"
#include "engine/app/App.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/NameTables.h"
#include "input/CarExtremeInputUI.h"
#include "scenes/SceneSoundSetUp.h"
#include "scenes/TestTrack.h"
#include "support/AllocationCounter.h"
#include "traffic/TrafficCarAudio.h"

namespace {
constexpr float kFrame = 1.f / 60.f;

struct Drive {
  CarAudio* car = nullptr;
  std::vector<TrafficCarAudio*> traffic;
  Sound_Scene* ambience = nullptr;
};

// The drive, 3 s in (the engine started, the car moving).
Drive StartDrive() {
  engine::App::Shutdown();
  engine::Time::Reset();
  engine::Debug::SetEchoToStderr(false);
  LayerManage::DefineLayers();
  engine::SceneManager::LoadSceneNow(TestTrack::kSceneName);
  Drive d;
  engine::GameObject* car = TestTrack::SpawnCar(1, TestTrack::kSpawn, 0.f);
  car->GetComponent<CarExtremeInputUI>()->MoveToFront();
  engine::GameObject& ears = engine::GameObject::Create("Ears", &car->transform());
  ears.transform().SetLocalPosition({0.f, 2.f, -6.f});
  ears.AddComponent<engine::AudioListener>();
  d.car = car->GetComponent<CarAudio>();
  // Traffic keeping pace with the player, 8 to 30 m away.
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& other = engine::GameObject::Create("CarAI", &car->transform());
    other.transform().SetLocalPosition({(i % 2 ? 4.f : -4.f), 0.f, -30.f + 10.f * static_cast<float>(i)});
    d.traffic.push_back(&other.AddComponent<TrafficCarAudio>());
  }
  SceneSoundSetUp::EnsurePlayers();
  auto& ambience = engine::GameObject::Create("SceneSound").AddComponent<Sound_Scene>();
  ambience.sceneType = SceneType::Seaport;
  ambience.hasSea = true;
  ambience.seaCoastZ = 40.f;
  d.ambience = &ambience;
  PlayMusicControl::Instance()->Play(MusicType::MusicScene);
  engine::App::RunSeconds(3.f, kFrame);
  return d;
}

void SoundBehavioursFrame(benchmark::State& state) {
  Drive d = StartDrive();
  // The frame loop leaves them to the benchmark, which runs each once per frame.
  d.car->SetEnabled(false);
  d.ambience->SetEnabled(false);
  for (auto* t : d.traffic) t->SetEnabled(false);
  PlayMusicControl* music = PlayMusicControl::Instance();
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::App::RunFrame(kFrame);
    state.ResumeTiming();
    vbench::CountAllocations count;
    d.car->Update();
    for (auto* t : d.traffic) t->Update();
    d.ambience->Update();
    music->Update();
    allocations += count.allocations();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  engine::App::Shutdown();
}
BENCHMARK(SoundBehavioursFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void DriveMixOneSecond(benchmark::State& state) {
  Drive d = StartDrive();
  // Not handed to the frame loop: the benchmark mixes after each frame itself.
  auto audio = engine::AudioSystem::Create(engine::AudioOutputKind::Loopback);
  for (int i = 0; i < 60; ++i) {
    engine::App::RunFrame(kFrame);
    audio->Mix(kFrame);
  }
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f, ++frames) {
      state.PauseTiming();
      engine::App::RunFrame(kFrame);
      state.ResumeTiming();
      vbench::CountAllocations count;
      audio->Mix(kFrame);
      allocations += count.allocations();
    }
  }
  state.counters["voices_heard"] = audio->voicesHeard();
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  engine::App::Shutdown();
}
// 20 s of driving keeps the car on the straight.
BENCHMARK(DriveMixOneSecond)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
