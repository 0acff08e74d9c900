// The cost of driving player cars on the test track: one fixed physics step (0.02 s) with
// the drive controller, four wheels, anti-roll bars and the wheel solver, for 1 and 8 cars
// driving at full pedal.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "frame/NameTables.h"
#include "input/CarExtremeInputUI.h"
#include "scenes/TestTrack.h"
#include "support/TempSave.h"

namespace {

void DriveCars(benchmark::State& state) {
  vbench::TempSave save("car");  // the cars' set-up reads the owned-car tables from a real save
  engine::App::Shutdown();
  engine::Time::Reset();
  LayerManage::DefineLayers();
  engine::SceneManager::LoadSceneNow(TestTrack::kSceneName);
  const int cars = static_cast<int>(state.range(0));
  for (int i = 0; i < cars; ++i) {
    engine::GameObject* car = TestTrack::SpawnCar(i % 8 + 1, engine::vec3(-100.f + i * 25.f, 0.f, 0.f), 0.f);
    car->GetComponent<CarExtremeInputUI>()->MoveToFront();
  }
  engine::App::RunSeconds(1.f, 0.02f);
  for (auto _ : state) engine::App::RunFrame(0.02f);
  state.counters["us_per_car_step"] =
      benchmark::Counter(static_cast<double>(cars), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  engine::App::Shutdown();
}
// 1500 steps (30 s of driving) keep every car on the straight.
BENCHMARK(DriveCars)->Arg(1)->Arg(8)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
