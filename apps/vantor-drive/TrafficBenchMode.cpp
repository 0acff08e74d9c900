// --bench-traffic: the traffic benchmark (15 cars, or --cars N, on the traffic test grid or
// --bench-scene).
//   vantor-drive --headless --bench-traffic --json
// With --bench-pose-hashes FILE it also writes, for every frame of the run, the hash of
// every car's pose (one "frame hash" line each), so two builds can be compared frame by
// frame with diff.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "scenes/PoseHash.h"
#include "scenes/TrafficBenchmark.h"
#include "scenes/TrafficTestGrid.h"

namespace {
constexpr std::uint32_t kBenchSeed = 1;

const engine::ValueOptionRegistration g_scene(
    "bench-scene", "NAME  (with --bench-traffic) the scene to measure (default TrafficTestGrid)",
    engine::OnlyIn({"bench-traffic"}));
const engine::ValueOptionRegistration g_cars(
    "cars", "N  (with --bench-traffic) traffic cars to measure, 1 to 200 (default 15; the pool grows to fit)",
    engine::OnlyIn({"bench-traffic"}));
const engine::ValueOptionRegistration g_hashes(
    "bench-pose-hashes", "FILE  (with --bench-traffic) write every frame's hash of all car poses to FILE",
    engine::OnlyIn({"bench-traffic"}));

// Keeps the pose hash of every frame, taken once the frame is done.
class PoseHashRecorder : public engine::EngineSystem {
 public:
  std::vector<std::uint64_t> frames;
  void EndFrame() override { frames.push_back(PoseHash::Cars()); }
};

bool WritePoseHashes(const std::string& path, const std::vector<std::uint64_t>& frames) {
  std::ofstream out(path);
  for (std::size_t i = 0; i < frames.size(); ++i) out << i << ' ' << std::hex << frames[i] << std::dec << '\n';
  if (out) return true;
  std::fprintf(stderr, "vantor-drive: cannot write the pose hashes to %s\n", path.c_str());
  return false;
}

constexpr int kDefaultCars = 15, kMostCars = 200;

int RunTrafficBench(const engine::CommandLine& args) {
  int cars = kDefaultCars;
  if (args.Has("cars")) {
    auto n = args.IntValue("cars");
    if (!n || *n < 1 || *n > kMostCars) {
      std::fprintf(stderr, "vantor-drive: --cars wants a whole number from 1 to %d\n", kMostCars);
      return 2;
    }
    cars = static_cast<int>(*n);
  }
  engine::Debug::SetEchoToStderr(false);
  // The same traffic in every run unless --seed asks for other traffic: births and lane
  // choices are random, and how many cars are in view changes what a step costs.
  if (!args.Has("seed")) engine::Random::InitState(kBenchSeed);
  std::string scene = args.Value("bench-scene").value_or(TrafficTestGrid::kSceneName);
  const auto hashPath = args.Value("bench-pose-hashes");
  std::shared_ptr<PoseHashRecorder> recorder;
  if (hashPath) {
    recorder = std::make_shared<PoseHashRecorder>();
    engine::App::AddSystem(recorder);
  }
  TrafficBenchmarkResult r = TrafficBenchmark::Run(scene, cars, 5.f, 60.f);
  engine::App::Shutdown();
  if (recorder && !WritePoseHashes(*hashPath, recorder->frames)) return 1;
  if (args.Has("json")) {
    engine::Json j = engine::Json::object();
    j["cars"] = r.cars;
    j["us_per_car_step"] = r.usPerCarStep;
    j["us_per_step"] = r.usPerStep;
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

engine::ProgramModeRegistration registration{"bench-traffic", "measure the traffic: 15 cars (--cars N), per-car step cost",
                                             &RunTrafficBench, 40, /*windowless*/ true};
}  // namespace
