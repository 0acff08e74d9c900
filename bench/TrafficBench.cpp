// Traffic benchmark: 15 traffic cars on the traffic test grid, headless. Prints one table:
// microseconds of wall time per traffic car per physics step, and the realtime factor.
#include <cstdio>

#include "engine/app/App.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficBenchmark.h"
#include "scenes/TrafficNetwork.h"
#include "scenes/TrafficTestGrid.h"
#include "support/TempSave.h"

int main() {
  engine::Debug::SetEchoToStderr(false);
  // The City's start-up reads and writes the save: a real one, in a temporary folder.
  vbench::TempSave save("traffic");
  std::printf("%-18s %6s %8s %12s %16s %16s\n", "scene", "cars", "steps", "us/car/step", "realtime factor",
              "wall rt factor");
  for (const char* scene : {TrafficTestGrid::kSceneName, "TrafficTestCity", "City"}) {
    TrafficBenchmarkResult r = TrafficBenchmark::Run(scene, 15, 5.f, 60.f);
    engine::App::Shutdown();
    if (!r.error.empty() && r.cars == 0) {
      std::printf("%-18s %s\n", scene, r.error.c_str());
      continue;
    }
    std::printf("%-18s %6d %8ld %12.3f %16.1f %16.1f\n", scene, r.cars, r.steps, r.usPerCarStep, r.realtimeFactor,
                r.wallRealtimeFactor);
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
