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
// 1280 x 720 without vsync, then draws the same visible triangles as one plain batch, and
// prints one JSON line: frame times, draw calls, visible triangles, the reference's time
// and the ratio of the two.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>
#include <cstdio>
#include <string>
#include <vector>

#include "GameAudio.h"
#include "GameStart.h"
#include "MenuStart.h"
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
#include "engine/core/Time.h"
#include "engine/app/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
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
const engine::ValueOptionRegistration g_scene("scene",
                                              "NAME  (play) driving scene: City, Seaport or Mountain; Main: the menus "
                                              "(also with --bench-frames)",
                                              engine::OnlyIn({"play", "play-small-game", "bench-frames"}));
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
engine::OptionRules BenchWithoutRules() {
  engine::OptionRules r = engine::OneOf({"edge-smoothing", "shadow-filter", "shadows"});
  r.modes = {"bench-frames"};
  return r;
}
const engine::ValueOptionRegistration g_benchWithout(
    "bench-without", "PART  (bench-frames) every other frame without edge-smoothing, shadow-filter or shadows",
    BenchWithoutRules());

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
  if (vantor_app::WantsMenus(args)) return vantor_app::RunMenus(args);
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

// The benchmark: a warm-up (shader and mesh uploads), after which the triangles the camera
// sees are merged into one mesh with one plain lit material (the reference); then the
// drive, with the route driver at the wheel, and on every other frame the reference drawn
// from the warm-up's last camera pose with the clock stopped, without shadows, fog, sky,
// depth pre-pass or edge smoothing. Drive and reference frames take turns, so the ratio of
// their medians says what the game's look costs over the bare triangles on this host
// whatever else the host is doing meanwhile. With --bench-without the drive frames
// themselves alternate with and without that part of the look.
struct BenchResult {
  engine::FrameStatsSummary drive;  // the drive frames (with the part, when one is left out)
  double referenceMs = 0.0;
  int referenceTriangles = 0;
  double withMs = 0.0, withoutMs = 0.0;  // --bench-without: drive frames with and without the part
  std::vector<double> uiMs;  // the interface's own time (input, layout, vertices) per drive frame
  bool done = false;
};

// Parts of the look a benchmark can leave out on every other drive frame.
enum class BenchPart { None, EdgeSmoothing, ShadowFilter, Shadows };

std::optional<BenchPart> ParseBenchPart(const std::string& name) {
  if (name == "edge-smoothing") return BenchPart::EdgeSmoothing;
  if (name == "shadow-filter") return BenchPart::ShadowFilter;
  if (name == "shadows") return BenchPart::Shadows;
  return std::nullopt;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
BenchResult g_benchResult;

class BenchDrive : public engine::Behaviour {
 public:
  int warmUpFrames = 30;
  int driveFrames = 600;  // drive frames recorded (as many reference frames come between)
  BenchPart without = BenchPart::None;
  static constexpr int kReferenceLayer = 31;  // a layer nothing else uses

  void Update() override {
    engine::RenderSystem* r = engine::RenderSystem::Instance();
    if (!r) return;
    ++frame_;
    StartDriving();
    if (frame_ == warmUpFrames - 1) r->CaptureVisibleGeometry();
    if (frame_ < warmUpFrames) return;
    if (frame_ == warmUpFrames) {
      if (!MakeReference(r->TakeCapturedGeometry())) {
        engine::App::Quit();
        return;
      }
      r->recorder().Clear();
    }
    if (static_cast<int>(kinds_.size()) >= 2 * driveFrames) {
      Finish(*r);
      return;
    }
    if (!kinds_.empty() && kinds_.back() != Kind::Reference) RecordInterfaceTime();
    const size_t turn = kinds_.size();
    const Kind kind = turn % 2 == 1 ? Kind::Reference : (without != BenchPart::None && turn % 4 == 2 ? Kind::DriveWithout : Kind::Drive);
    Show(kind);
    kinds_.push_back(kind);
  }

 private:
  enum class Kind { Drive, DriveWithout, Reference };
  struct Looks {
    engine::LightShadows shadows = engine::LightShadows::Soft;
    bool fog = false, prepass = false, smoothing = true;
  };
  int frame_ = 0;
  std::vector<Kind> kinds_;  // per recorded frame
  engine::Ref<engine::Camera> game_, reference_;
  Looks looks_;

  // The HUD and its small map: what the interface cost in the drive frame just finished.
  static void RecordInterfaceTime() {
    if (const engine::UISystem* ui = engine::UISystem::Instance()) {
      g_benchResult.uiMs.push_back(ui->lastStats().inputMs + ui->lastStats().cpuMs);
    }
  }

  void StartDriving() {
    DriveSession* control = DriveSession::Instance();
    CarControl* car = control ? control->currentCarControl.get() : nullptr;
    if (!car || car->GetComponent<RouteDriver>()) return;
    auto* network = SceneRoadNetwork::Current();
    if (!network) return;
    car->gameObject().AddComponent<RouteDriver>().points = RouteDriver::CityLoop(network->graph());
  }

  bool MakeReference(std::shared_ptr<engine::Mesh> mesh) {
    engine::Camera* game = engine::Camera::main();
    if (!mesh || !game) return false;
    g_benchResult.referenceTriangles = mesh->triangleCount();
    engine::GameObject& go = engine::GameObject::Create("BenchReference");
    go.SetLayer(kReferenceLayer);
    go.AddComponent<engine::MeshFilter>(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>(engine::Material::Create("Lit", "BenchReference"));
    engine::GameObject& view = engine::GameObject::Create("BenchReferenceCamera");
    view.transform().SetPositionAndRotation(game->transform().position(), game->transform().rotation());
    auto& cam = view.AddComponent<engine::Camera>();
    cam.fieldOfView = game->fieldOfView;
    cam.nearClipPlane = game->nearClipPlane;
    cam.farClipPlane = game->farClipPlane;
    cam.cullingMask = 1 << kReferenceLayer;
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.SetEnabled(false);
    game->cullingMask &= ~(1 << kReferenceLayer);
    game_ = engine::Ref<engine::Camera>(game);
    reference_ = engine::Ref<engine::Camera>(&cam);
    if (engine::Light* sun = engine::RenderSettings::ActiveSun()) looks_.shadows = sun->shadows;
    looks_.fog = engine::RenderSettings::fog;
    looks_.prepass = engine::RenderSettings::occluderPrepass;
    looks_.smoothing = engine::DeviceInfo::edgeSmoothing();
    return true;
  }

  // Sets up the frame about to be drawn, and the clock for the next one: the drive moves on
  // only across drive frames.
  void Show(Kind kind) {
    const bool reference = kind == Kind::Reference;
    const bool part = kind == Kind::Drive;  // the part left out is only missing on DriveWithout
    if (engine::Camera* g = game_.get()) g->SetEnabled(!reference);
    if (engine::Camera* c = reference_.get()) c->SetEnabled(reference);
    const bool shadowsOn = !reference && (part || without != BenchPart::Shadows);
    if (engine::Light* sun = engine::RenderSettings::ActiveSun()) sun->shadows = shadowsOn ? looks_.shadows : engine::LightShadows::None;
    engine::RenderSettings::fog = !reference && looks_.fog;
    engine::RenderSettings::occluderPrepass = !reference && looks_.prepass;
    engine::DeviceInfo::SetEdgeSmoothing(!reference && looks_.smoothing && (part || without != BenchPart::EdgeSmoothing));
    engine::RenderSettings::shadowFilterTaps = !part && without == BenchPart::ShadowFilter ? 1 : 0;
    engine::Time::SetTimeScale(reference ? 1.f : 0.f);
  }

  void Finish(engine::RenderSystem& r) {
    std::vector<double> drive, driveWithout, reference;
    engine::FrameStatsRecorder driveFrames;
    const auto& frames = r.recorder().frames();
    for (size_t i = 0; i < frames.size() && i < kinds_.size(); ++i) {
      const double ms = frames[i].frameMs > 0 ? frames[i].frameMs : frames[i].renderMs;
      if (kinds_[i] == Kind::Reference) {
        reference.push_back(ms);
      } else if (kinds_[i] == Kind::DriveWithout) {
        driveWithout.push_back(ms);
      } else {
        drive.push_back(ms);
        driveFrames.Add(frames[i]);
      }
    }
    g_benchResult.drive = driveFrames.Summarise();
    g_benchResult.referenceMs = Median(reference);
    g_benchResult.withMs = Median(drive);
    g_benchResult.withoutMs = Median(driveWithout);
    g_benchResult.done = true;
    engine::App::Quit();
  }
};

int RunBench(const engine::CommandLine& args) {
  BenchPart without = BenchPart::None;
  if (auto name = args.Value("bench-without")) {
    auto part = ParseBenchPart(*name);
    if (!part) {
      std::fprintf(stderr, "vantor-drive: --bench-without takes edge-smoothing, shadow-filter or shadows, not \"%s\"\n",
                   name->c_str());
      return 2;
    }
    without = *part;
  }
  vantor_app::StartGame();
  const std::string benchScene = args.Value("scene").value_or("City");
  if (benchScene == "Main") return vantor_app::RunMenuBench(args);
  if (benchScene != "City") {
    std::fprintf(stderr, "vantor-drive: --bench-frames runs the City or the menus (--scene Main), not %s\n", benchScene.c_str());
    return 2;
  }
  GameData::playerCarID = 6;
  if (const GarageStruct* g = GarageData::GetGarageData(2)) GarageManage::SetCurrentGarage(g);
  GlobalData::SetCurrentSceneAIType(SceneAIType::FreeMode);
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  if (!args.Has("width")) options.width = 1280;
  if (!args.Has("height")) options.height = 720;
  options.vsync = false;
  options.fps = 0;
  const int driveFrames = options.frames > 0 ? options.frames : 600;
  options.frames = 0;  // the benchmark ends itself after its reference phase
  const int code = engine::WindowLoop::Run(options, [driveFrames, without] {
    engine::SceneManager::LoadSceneNow("City");
    auto& bench = engine::GameObject::Create("BenchDrive").AddComponent<BenchDrive>();
    bench.driveFrames = driveFrames;
    bench.without = without;
  });
  if (code != 0) return code;
  if (!g_benchResult.done) {
    std::fprintf(stderr, "vantor-drive: the benchmark ended before its reference frames\n");
    return 1;
  }
  const engine::FrameStatsSummary& s = g_benchResult.drive;
  const double referenceMs = g_benchResult.referenceMs;
  std::fprintf(stderr, "drive: %s\nreference: median %.2f ms\n", s.ToString().c_str(), referenceMs);
  std::printf("{\"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p95_ms\": %.2f, \"draw_calls\": %d, "
              "\"ui_draw_calls\": %d, \"triangles\": %d, \"reference_triangles\": %d, \"reference_ms\": %.2f, "
              "\"ratio\": %.2f, \"ui_median_ms\": %.3f",
              options.width, options.height, s.frames, s.medianMs, s.p95Ms, s.maxDrawCalls, s.maxUiDrawCalls,
              s.medianVisibleTriangles, g_benchResult.referenceTriangles, referenceMs,
              referenceMs > 0 ? s.medianMs / referenceMs : 0.0, Median(g_benchResult.uiMs));
  if (without != BenchPart::None) {
    std::printf(", \"without\": \"%s\", \"median_with_ms\": %.2f, \"median_without_ms\": %.2f, \"cost_ms\": %.2f",
                args.Value("bench-without")->c_str(), g_benchResult.withMs, g_benchResult.withoutMs,
                g_benchResult.withMs - g_benchResult.withoutMs);
  }
  std::printf("}\n");
  return 0;
}

const engine::ProgramModeRegistration g_play("play", "the game in a window: a drive (--scene NAME --car ID --garage ID --free)",
                                             &RunPlay, 50);
const engine::ProgramModeRegistration g_bench("bench-frames",
                                              "drive the City's benchmark loop at 1280x720 and print frame times (--frames N; --scene Main: the menus)",
                                              &RunBench, 40);
}  // namespace
