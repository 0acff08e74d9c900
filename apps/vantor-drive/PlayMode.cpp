// The game in a window. "play" (the default mode) starts a drive: in the scene of the saved
// garage with the saved car, or as the options say:
//   --scene NAME   City, Seaport or Mountain (the car starts at that scene's first garage
//                  unless --garage names one of its garages)
//   --car ID       car 1..8
//   --garage ID    garage 1..6 (chosen as the player's current garage)
//   --free         free driving (no traffic)
//   --camera N     start in camera mode N (1 follow, 2 back, 3 inside, 4 side, 5 orbit)
//   --autodrive    the car drives the City's loop by itself (screenshots, demos)
//   --screenshot FILE --frames N   render N frames, write a PNG, exit
// --bench-frames drives the City's benchmark loop for --frames N frames (default 600) at
// 1280 x 720 without vsync and prints one JSON line of frame times and draw calls.
#include <algorithm>
#include <cstdio>
#include <string>

#include "GameAudio.h"
#include "GameStart.h"
#include "SaveBanner.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "data/GameEnums.h"
#include "data/GarageData.h"
#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/render/WindowLoop.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GlobalData.h"
#include "progress/GarageManage.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "scenes/RouteDriver.h"
#include "scenes/SceneRoadNetwork.h"

namespace {
// The drive's choices, shared with the mini-game mode (play-small-game), which starts a
// drive the same way.
const engine::ValueOptionRegistration g_scene("scene", "NAME  (play) driving scene: City, Seaport or Mountain",
                                              engine::OnlyIn({"play", "play-small-game"}));
const engine::ValueOptionRegistration g_car("car", "ID  (play) car 1..8",
                                            engine::WholeNumber(1, 8, {"play", "play-small-game"}));
const engine::ValueOptionRegistration g_garage("garage", "ID  (play) garage 1..6", engine::WholeNumber(1, 6, {"play"}));
const engine::ValueOptionRegistration g_camera("camera", "N  (play) camera mode 1..5 at the start",
                                               engine::WholeNumber(1, 5, {"play"}));
const engine::FlagRegistration g_free("free", "(play) free driving: no traffic",
                                      engine::OnlyIn({"play", "play-small-game"}));
const engine::FlagRegistration g_autodrive("autodrive", "(play) the car drives the City's loop (or the course) by itself",
                                           engine::OnlyIn({"play", "play-small-game"}));
const engine::FlagRegistration g_preview("preview", "(play-small-game) stay on the start screen: the course's preview",
                                         engine::OnlyIn({"play-small-game"}));

// The car, garage and scene from the options (else the saved ones); false with a message
// on bad values.
bool ChooseDrive(const engine::CommandLine& args, std::string& scene) {
  DriveStart::Choice choice;
  if (auto car = args.IntValue("car")) choice.carID = static_cast<int>(*car);
  if (auto garage = args.IntValue("garage")) choice.garageID = static_cast<int>(*garage);
  if (auto s = args.Value("scene")) choice.scene = *s;
  choice.traffic = !args.Has("free");
  std::string error;
  scene = DriveStart::Prepare(choice, error);
  if (scene.empty()) std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
  return !scene.empty();
}

// Once the car is in: the camera mode asked for and, with --autodrive, the route driver.
class PlayStart : public engine::Behaviour {
 public:
  int cameraType = 0;
  bool autodrive = false;
  void Update() override {
    DriveSession* control = DriveSession::Instance();
    CarControl* car = control ? control->currentCarControl.get() : nullptr;
    if (!car) return;
    if (auto* cam = car->GetComponent<CarCamera>(); cam && cameraType >= 1 && cameraType <= 5) {
      cam->setCameraType(static_cast<CarCameraType>(cameraType));
    }
    if (autodrive && SceneRoadNetwork::Current()) {
      car->gameObject().AddComponent<RouteDriver>().points = RouteDriver::CityLoop(SceneRoadNetwork::Current()->graph());
    }
    SetEnabled(false);
  }
};

// With --script the script drives the window on a fixed frame step, exactly as it would
// headless; the drive the options name is loaded first only when they name one
// (--scene, --car, --garage), else the script chooses what to load.
bool LoadsADrive(const engine::CommandLine& args) {
  return !args.Has("script") || args.Has("scene") || args.Has("car") || args.Has("garage");
}

int RunPlay(const engine::CommandLine& args) {
  std::string error;
  vantor_app::StartAudio(args, /*window*/ true, error);
  vantor_app::StartGame();
  std::string scene;
  if (LoadsADrive(args) && !ChooseDrive(args, scene)) return 2;
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  const int camera = static_cast<int>(args.IntValue("camera").value_or(0));
  const bool autodrive = args.Has("autodrive") && scene == "City";
  auto setup = [scene, camera, autodrive] {
    vantor_app::SaveBanner::ShowIfNotSaving();
    if (scene.empty()) return;
    engine::SceneManager::LoadSceneNow(scene);
    auto& start = engine::GameObject::Create("PlayStart").AddComponent<PlayStart>();
    start.cameraType = camera;
    start.autodrive = autodrive;
  };
  if (!args.Has("script")) return engine::WindowLoop::Run(options, setup);
  return engine::WindowLoop::RunScripted(options, setup, [&args] { return vantor_app::RunScript(args); });
}

// Starts the benchmark drive once the car is in: the route driver takes the wheel, and the
// frame statistics restart after a short warm-up (shader and mesh uploads).
class BenchDrive : public engine::Behaviour {
 public:
  int warmUpFrames = 30;
  void Update() override {
    if (--warmUpFrames == 0) {
      if (auto* r = engine::RenderSystem::Instance()) r->recorder().Clear();
    }
    DriveSession* control = DriveSession::Instance();
    CarControl* car = control ? control->currentCarControl.get() : nullptr;
    if (!car || car->GetComponent<RouteDriver>()) return;
    auto* network = SceneRoadNetwork::Current();
    if (!network) return;
    car->gameObject().AddComponent<RouteDriver>().points = RouteDriver::CityLoop(network->graph());
  }
};

int RunBench(const engine::CommandLine& args) {
  vantor_app::StartGame();
  GameData::playerCarID = 6;
  if (const GarageStruct* g = GarageData::GetGarageData(2)) GarageManage::SetCurrentGarage(g);
  GlobalData::SetCurrentSceneAIType(SceneAIType::FreeMode);
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  if (!args.Has("width")) options.width = 1280;
  if (!args.Has("height")) options.height = 720;
  options.vsync = false;
  options.fps = 0;
  if (options.frames <= 0) options.frames = 600;
  const int code = engine::WindowLoop::Run(options, [] {
    engine::SceneManager::LoadSceneNow("City");
    engine::GameObject::Create("BenchDrive").AddComponent<BenchDrive>();
  });
  if (code != 0) return code;
  const engine::FrameStatsSummary s = engine::WindowLoop::summary();
  std::fprintf(stderr, "%s\n", s.ToString().c_str());
  std::printf("{\"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p95_ms\": %.2f, \"draw_calls\": %d, "
              "\"ui_draw_calls\": %d}\n",
              options.width, options.height, s.frames, s.medianMs, s.p95Ms, s.maxDrawCalls, s.maxUiDrawCalls);
  return 0;
}

const engine::ProgramModeRegistration g_play("play", "the game in a window: a drive (--scene NAME --car ID --garage ID --free)",
                                             &RunPlay, 50);
const engine::ProgramModeRegistration g_bench("bench-frames",
                                              "drive the City's benchmark loop at 1280x720 and print frame times (--frames N)",
                                              &RunBench, 40);
}  // namespace
