#include "scenes/TrafficBenchmark.h"

#include <chrono>
#include <ctime>

#include "engine/app/App.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "data/GarageData.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "progress/GarageManage.h"
#include "frame/GlobalData.h"
#include "traffic/AICarManager.h"
#include "tutorial/TutorialManage.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.f / 60.f;

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool FillRoad(AICarManager& manager, int cars) {
  manager.AllowScenesAICarCount = cars;
  manager.refreshIntervalTime = 0.f;  // a car every frame until the road is full
  // Free birth points out of the player's sight grow scarce as the road fills: a large
  // traffic needs the cars already out to drive on before the last ones find a place.
  const int frames = 600 + 30 * cars;
  for (int frame = 0; frame < frames && static_cast<int>(manager.using_CarAIs.size()) < cars; ++frame) {
    App::RunFrame(kFrame);
  }
  return static_cast<int>(manager.using_CarAIs.size()) >= cars;
}
}  // namespace

TrafficBenchmarkResult TrafficBenchmark::Run(const std::string& scene, int cars, float warmupSeconds, float seconds,
                                             const std::function<void()>& afterLoad) {
  TrafficBenchmarkResult result;
  if (!PhysicsSystem::Active()) App::AddSystem(std::make_shared<PhysicsSystem>());
  // Nothing is drawn, but the cameras still decide which traffic cars are in sight.
  if (!RenderSystem::Instance()) App::AddSystem(RenderSystem::CreateVisibilityOnly());
  if (scene == "City") {
    // The real driving scene: the tables, a car and a garage, as a drive starts.
    GameDataSetting::RunOnce();
    GameData::playerCarID = 1;
    GarageManage::SetCurrentGarage(GarageData::GetGarageData(1));
  }
  GlobalData::SetCurrentSceneAIType(SceneAIType::TrafficMode);
  GlobalData::SetGameLevelType(GameLevelType::Normal);
  TutorialManage::tutorialOperationState = 1;  // the driving tutorial is done
  if (!SceneManager::LoadSceneNow(scene)) {
    result.error = "no scene " + scene;
    return result;
  }
  if (afterLoad) afterLoad();
  AICarManager* manager = AICarManager::Instance();
  if (!manager) {
    result.error = "scene " + scene + " has no traffic manager";
    return result;
  }
  if (manager->PoolSize() < cars && manager->GrowPool(cars) < cars) {
    result.error = "the pool holds only " + std::to_string(manager->PoolSize()) + " cars";
  }
  if (!FillRoad(*manager, cars)) {
    result.error = "only " + std::to_string(manager->using_CarAIs.size()) + " of " + std::to_string(cars) +
                   " cars found a birth point";
  }
  App::RunSeconds(warmupSeconds, kFrame);
  // Several windows; the quickest counts, so that other programs on a shared machine
  // (stealing caches and cores in bursts) disturb the figure as little as possible.
  const int windows = 3;
  double bestCpu = 0.0;
  for (int w = 0; w < windows; ++w) {
    long stepsBefore = PhysicsSystem::Active() ? PhysicsSystem::Active()->stepCount() : 0;
    double simBefore = Time::timeAsDouble();
    auto started = std::chrono::steady_clock::now();
    double cpuStarted = ThreadCpuSeconds();
    App::RunSeconds(seconds / windows, kFrame);
    double cpu = ThreadCpuSeconds() - cpuStarted;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    long steps = (PhysicsSystem::Active() ? PhysicsSystem::Active()->stepCount() : 0) - stepsBefore;
    double simulated = Time::timeAsDouble() - simBefore;
    result.cpuSeconds += cpu;
    result.wallSeconds += wall;
    result.steps += steps;
    result.simulatedSeconds += simulated;
    result.cars = static_cast<int>(manager->using_CarAIs.size());
    if (w == 0 || cpu < bestCpu) {
      bestCpu = cpu;
      if (steps > 0) result.usPerStep = cpu * 1e6 / static_cast<double>(steps);
      if (steps > 0 && result.cars > 0) result.usPerCarStep = cpu * 1e6 / (static_cast<double>(steps) * result.cars);
      if (cpu > 0) result.realtimeFactor = simulated / cpu;
    }
  }
  if (result.wallSeconds > 0) result.wallRealtimeFactor = result.simulatedSeconds / result.wallSeconds;
  return result;
}
