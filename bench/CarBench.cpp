// The cost of driving player cars on the test track: one fixed physics step (0.02 s) with
// the drive controller, four wheels, anti-roll bars and the wheel solver, for 1 and 8 cars
// driving at full pedal; and one dent of the heaviest car body (the most vertices), the
// work a crash adds to its step.
#include <benchmark/benchmark.h>

#include <vector>

#include "car/CarDentMesh.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "frame/NameTables.h"
#include "input/CarExtremeInputUI.h"
#include "engine/render/Mesh.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarModelBuilder.h"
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

// A 50 km/h hit on the nose of the car model with the most body vertices: two contact
// points, then the repair back to the rest shape (untimed) so every dent starts alike.
void DentHeaviestBody(benchmark::State& state) {
  std::shared_ptr<engine::Mesh> heaviest;
  for (int id = 1; id <= CarModelTuning::kModelCount; ++id) {
    auto m = CarModelBuilder::ExteriorMesh(CarModelTuning::ForModel(id), CarBodyStyle::ForModel(id));
    if (!heaviest || m->vertexCount() > heaviest->vertexCount()) heaviest = m;
  }
  CarDentMesh dent(*heaviest);
  const engine::Bounds b = heaviest->bounds();
  const engine::vec3 points[] = {engine::vec3(-0.4f, b.center.y, b.max().z), engine::vec3(0.4f, b.center.y, b.max().z)};
  const engine::vec3 force(0.f, 0.f, -50.f / 3.6f * 0.01f);
  for (auto _ : state) {
    dent.Deform(points, force, CarDentSettings{});
    state.PauseTiming();
    dent.Repair(1.f);
    state.ResumeTiming();
  }
  state.counters["vertices"] = heaviest->vertexCount();
}
BENCHMARK(DentHeaviestBody)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
