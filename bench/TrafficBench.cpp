// Traffic benchmark, headless: 15 traffic cars in each traffic scene (microseconds of
// processor time per traffic car per physics step, and the realtime factor), then the City's
// step cost against the number of cars, then the road meshes' build times.
// The City runs as built (with its crashable props) and with the props taken away, so their
// cost at rest shows as the ratio of the two rows.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficBenchmark.h"
#include "scenes/TrafficNetwork.h"
#include "scenes/TrafficTestGrid.h"
#include "support/TempSave.h"

// Arguments, when given, name the rows to run (for a profiler run of one of them).
int main(int argc, char** argv) {
  engine::Debug::SetEchoToStderr(false);
  // The City's start-up reads and writes the save: a real one, in a temporary folder.
  vbench::TempSave save("traffic");
  const auto withoutProps = [] {
    for (const char* name : {"CrashProps", "SenceEffectControl"}) {
      if (engine::GameObject* g = engine::GameObject::Find(name)) engine::DestroyImmediate(g);
    }
  };
  std::printf("%-18s %6s %8s %12s %16s %16s\n", "scene", "cars", "steps", "us/car/step", "realtime factor",
              "wall rt factor");
  for (const char* row : {TrafficTestGrid::kSceneName, "TrafficTestCity", "City", "City-no-props"}) {
    const std::string name = row;
    bool wanted = argc < 2;
    for (int a = 1; a < argc; ++a) wanted = wanted || name == argv[a];
    if (!wanted) continue;
    const bool bare = name == "City-no-props";
    const char* scene = bare ? "City" : row;
    TrafficBenchmarkResult r = TrafficBenchmark::Run(scene, 15, 5.f, 60.f, bare ? std::function<void()>(withoutProps) : nullptr);
    engine::App::Shutdown();
    if (!r.error.empty() && r.cars == 0) {
      std::printf("%-18s %s\n", row, r.error.c_str());
      continue;
    }
    std::printf("%-18s %6d %8ld %12.3f %16.1f %16.1f\n", row, r.cars, r.steps, r.usPerCarStep, r.realtimeFactor,
                r.wallRealtimeFactor);
  }
  // How the City's step grows with the number of cars: the cost of each added car is the
  // slope between neighbouring rows, which should stay flat.
  std::printf("\n%-18s %6s %12s %12s %14s %16s\n", "City traffic", "cars", "us/step", "us/car/step",
              "us/added car", "realtime factor");
  double lastStep = 0;
  int lastCars = 0;
  for (int cars : {1, 5, 15, 30, 60, 100, 150, 200}) {
    if (argc >= 2) break;  // a profiler run of named rows only
    TrafficBenchmarkResult r = TrafficBenchmark::Run("City", cars, 5.f, 30.f);
    engine::App::Shutdown();
    double added = lastCars > 0 && r.cars > lastCars ? (r.usPerStep - lastStep) / (r.cars - lastCars) : 0.0;
    std::printf("%-18s %6d %12.1f %12.3f %14.3f %16.1f%s%s\n", "City", r.cars, r.usPerStep, r.usPerCarStep, added,
                r.realtimeFactor, r.error.empty() ? "" : "  ", r.error.c_str());
    lastStep = r.usPerStep;
    lastCars = r.cars;
  }
  // Building the road navigation mesh happens with the scene; it stays well under a
  // second, so no disk cache is kept.
  std::printf("\n%-18s %10s %12s\n", "road mesh", "polygons", "build ms");
  for (const auto& layout : SceneLayouts::All()) {
    engine::NavMeshData data;
    auto built = data.Build(TrafficNetwork::RoadSurface(SceneLayouts::BuildGraph(layout)));
    std::printf("%-18s %10d %12.1f\n", layout.sceneName.c_str(), built.polygons, built.seconds * 1e3);
  }
  return 0;
}
