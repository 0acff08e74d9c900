// Traffic benchmark: 15 traffic cars on the traffic test grid, headless. Prints one table:
// microseconds of wall time per traffic car per physics step, and the realtime factor.
// The City runs twice: as built (with its crashable props) and with the props taken away,
// so their cost at rest shows as the ratio of the two rows.
#include <cstdio>

#include "engine/app/App.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include <functional>
#include <string>

#include "scenes/SceneLayouts.h"
#include "scenes/TrafficBenchmark.h"
#include "scenes/TrafficNetwork.h"
#include "scenes/TrafficTestGrid.h"

// Arguments, when given, name the rows to run (for a profiler run of one of them).
int main(int argc, char** argv) {
  engine::Debug::SetEchoToStderr(false);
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
