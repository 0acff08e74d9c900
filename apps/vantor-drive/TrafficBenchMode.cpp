// --bench-traffic: the traffic benchmark (15 cars on the traffic test grid, or --scene).
//   vantor-drive --headless --bench-traffic --json
#include <cstdint>
#include <cstdio>

#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "scenes/TrafficBenchmark.h"
#include "scenes/TrafficTestGrid.h"

namespace {
constexpr std::uint32_t kBenchSeed = 1;

const engine::ValueOptionRegistration g_scene(
    "bench-scene", "NAME  (with --bench-traffic) the scene to measure (default TrafficTestGrid)");

int RunTrafficBench(const engine::CommandLine& args) {
  engine::Debug::SetEchoToStderr(false);
  // The same traffic in every run unless --seed asks for other traffic: births and lane
  // choices are random, and how many cars are in view changes what a step costs.
  if (!args.Has("seed")) engine::Random::InitState(kBenchSeed);
  std::string scene = args.Value("bench-scene").value_or(TrafficTestGrid::kSceneName);
  TrafficBenchmarkResult r = TrafficBenchmark::Run(scene, 15, 5.f, 60.f);
  engine::App::Shutdown();
  if (args.Has("json")) {
    engine::Json j = engine::Json::object();
    j["cars"] = r.cars;
    j["us_per_car_step"] = r.usPerCarStep;
    j["realtime_factor"] = r.realtimeFactor;
    j["wall_realtime_factor"] = r.wallRealtimeFactor;
    if (!r.error.empty()) j["error"] = r.error;
    std::puts(j.dump().c_str());
  } else {
    std::printf(
        "scene %s\ncars %d\nsteps %ld\nsimulated %.1f s\nprocessor %.3f s\nwall %.3f s\n"
        "us per car step %.3f\nrealtime factor %.1f (wall clock %.1f)\n",
        scene.c_str(), r.cars, r.steps, r.simulatedSeconds, r.cpuSeconds, r.wallSeconds, r.usPerCarStep,
        r.realtimeFactor, r.wallRealtimeFactor);
    if (!r.error.empty()) std::printf("error: %s\n", r.error.c_str());
  }
  return r.error.empty() ? 0 : 1;
}

engine::ProgramModeRegistration registration{"bench-traffic", "measure the traffic: 15 cars, per-car step cost",
                                             &RunTrafficBench, 40};
}  // namespace
