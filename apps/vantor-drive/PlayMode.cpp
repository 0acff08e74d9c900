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

#include "GameAudio.h"
#include "GameStart.h"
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
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GlobalData.h"
#include "progress/GarageManage.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "scenes/RouteDriver.h"
#include "scenes/SceneRoadNetwork.h"

namespace {
const engine::ValueOptionRegistration g_scene("scene", "NAME  (play) driving scene: City, Seaport or Mountain");
const engine::ValueOptionRegistration g_car("car", "ID  (play) car 1..8");
const engine::ValueOptionRegistration g_garage("garage", "ID  (play) garage 1..6");
const engine::ValueOptionRegistration g_benchWithout(
    "bench-without", "PART  (bench-frames) every other frame without edge-smoothing, shadow-filter or shadows");
const engine::ValueOptionRegistration g_camera("camera", "N  (play) camera mode 1..5 at the start");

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

int RunPlay(const engine::CommandLine& args) {
  std::string error;
  vantor_app::StartAudio(args, /*window*/ true, error);
  vantor_app::StartGame();
  std::string scene;
  if (!ChooseDrive(args, scene)) return 2;
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  const int camera = static_cast<int>(args.IntValue("camera").value_or(0));
  const bool autodrive = args.Has("autodrive") && scene == "City";
  return engine::WindowLoop::Run(options, [scene, camera, autodrive] {
    engine::SceneManager::LoadSceneNow(scene);
    auto& start = engine::GameObject::Create("PlayStart").AddComponent<PlayStart>();
    start.cameraType = camera;
    start.autodrive = autodrive;
  });
}

// The benchmark in three phases: a warm-up (shader and mesh uploads), the drive, recorded,
// with the route driver at the wheel; then the reference: the triangles the camera saw on
// one frame of the drive (of the frames sampled along it, the one whose count is nearest the
// drive's median), merged into one mesh with one plain lit material and drawn from that
// frame's camera with the clock stopped, without shadows, fog, sky, depth pre-pass or edge
// smoothing. The ratio of the two medians says what the game's look costs over the bare
// triangles on this host, whatever else the host is doing.
struct BenchResult {
  engine::FrameStatsSummary drive, reference;
  int referenceTriangles = 0;
  bool done = false;
  // With --bench-without: the drive's frames alternate with and without that part of the
  // look, so both medians come from the same seconds of the host's load.
  double withMs = 0.0, withoutMs = 0.0;
};

// Parts of the look a benchmark can leave out on every other frame.
enum class BenchPart { None, EdgeSmoothing, ShadowFilter, Shadows };

std::optional<BenchPart> ParseBenchPart(const std::string& name) {
  if (name == "edge-smoothing") return BenchPart::EdgeSmoothing;
  if (name == "shadow-filter") return BenchPart::ShadowFilter;
  if (name == "shadows") return BenchPart::Shadows;
  return std::nullopt;
}

// Leaves the part out (or puts it back) for the frame about to be drawn.
void SetBenchPart(BenchPart part, bool on) {
  switch (part) {
    case BenchPart::EdgeSmoothing: engine::DeviceInfo::SetEdgeSmoothing(on); break;
    case BenchPart::ShadowFilter: engine::RenderSettings::shadowFilterTaps = on ? 0 : 1; break;
    case BenchPart::Shadows:
      if (engine::Light* sun = engine::RenderSettings::ActiveSun()) {
        sun->shadows = on ? engine::LightShadows::Soft : engine::LightShadows::None;
      }
      break;
    case BenchPart::None: break;
  }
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
  int driveFrames = 600;
  int referenceFrames = 150;
  int sampleEvery = 40;  // frames between captures of the visible geometry
  BenchPart without = BenchPart::None;
  static constexpr int kReferenceLayer = 31;  // a layer nothing else uses

  void Update() override {
    engine::RenderSystem* r = engine::RenderSystem::Instance();
    if (!r) return;
    ++frame_;
    const int driveEnd = warmUpFrames + driveFrames, referenceStart = driveEnd + 6;
    if (frame_ == warmUpFrames) r->recorder().Clear();
    KeepCapture(*r);
    if (frame_ < driveEnd) {
      StartDriving();
      AlternatePart();
      if (frame_ > warmUpFrames && (frame_ - warmUpFrames) % sampleEvery == 0) r->CaptureVisibleGeometry();
    } else if (frame_ == driveEnd) {
      g_benchResult.drive = r->recorder().Summarise();
      SplitAlternateFrames(*r);
      SetBenchPart(without, true);
      engine::Time::SetTimeScale(0.f);  // the drive stops where it is
      ShowReference();
    } else if (frame_ == referenceStart) {
      r->recorder().Clear();
    } else if (frame_ >= referenceStart + referenceFrames) {
      g_benchResult.reference = r->recorder().Summarise();
      g_benchResult.done = true;
      engine::App::Quit();
    }
  }

 private:
  struct Capture {
    std::shared_ptr<engine::Mesh> mesh;
    engine::vec3 position;
    engine::quat rotation;
    float fieldOfView, nearClip, farClip;
  };
  int frame_ = 0;
  std::vector<Capture> captures_;
  std::vector<bool> partOff_;  // per recorded frame: drawn without the part

  void AlternatePart() {
    if (without == BenchPart::None || frame_ < warmUpFrames) return;
    const bool off = (frame_ - warmUpFrames) % 2 == 1;
    SetBenchPart(without, !off);
    partOff_.push_back(off);
  }

  void SplitAlternateFrames(engine::RenderSystem& r) {
    if (without == BenchPart::None) return;
    std::vector<double> with, withoutPart;
    const auto& frames = r.recorder().frames();
    for (size_t i = 0; i < frames.size() && i < partOff_.size(); ++i) {
      (partOff_[i] ? withoutPart : with).push_back(frames[i].frameMs > 0 ? frames[i].frameMs : frames[i].renderMs);
    }
    g_benchResult.withMs = Median(with);
    g_benchResult.withoutMs = Median(withoutPart);
  }

  void StartDriving() {
    DriveSession* control = DriveSession::Instance();
    CarControl* car = control ? control->currentCarControl.get() : nullptr;
    if (!car || car->GetComponent<RouteDriver>()) return;
    auto* network = SceneRoadNetwork::Current();
    if (!network) return;
    car->gameObject().AddComponent<RouteDriver>().points = RouteDriver::CityLoop(network->graph());
  }

  // A capture is taken while its frame is drawn; the camera still has that frame's pose
  // when the next frame's updates begin.
  void KeepCapture(engine::RenderSystem& r) {
    auto mesh = r.TakeCapturedGeometry();
    engine::Camera* cam = engine::Camera::main();
    if (!mesh || !cam) return;
    const engine::Transform& t = cam->transform();
    captures_.push_back({std::move(mesh), t.position(), t.rotation(), cam->fieldOfView, cam->nearClipPlane, cam->farClipPlane});
  }

  void ShowReference() {
    engine::Camera* game = engine::Camera::main();
    if (captures_.empty() || !game) return;
    const int median = g_benchResult.drive.medianVisibleTriangles;
    const Capture& c = *std::min_element(captures_.begin(), captures_.end(), [median](const Capture& a, const Capture& b) {
      return std::abs(a.mesh->triangleCount() - median) < std::abs(b.mesh->triangleCount() - median);
    });
    g_benchResult.referenceTriangles = c.mesh->triangleCount();
    engine::GameObject& go = engine::GameObject::Create("BenchReference");
    go.SetLayer(kReferenceLayer);
    go.AddComponent<engine::MeshFilter>(c.mesh);
    go.AddComponent<engine::MeshRenderer>(engine::Material::Create("Lit", "BenchReference"));
    game->SetEnabled(false);
    engine::GameObject& view = engine::GameObject::Create("BenchReferenceCamera");
    view.SetTag("MainCamera");
    view.transform().SetPositionAndRotation(c.position, c.rotation);
    auto& cam = view.AddComponent<engine::Camera>();
    cam.fieldOfView = c.fieldOfView;
    cam.nearClipPlane = c.nearClip;
    cam.farClipPlane = c.farClip;
    cam.cullingMask = 1 << kReferenceLayer;
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    engine::RenderSettings::fog = false;
    engine::RenderSettings::occluderPrepass = false;
    if (engine::Light* sun = engine::RenderSettings::ActiveSun()) sun->shadows = engine::LightShadows::None;
    engine::DeviceInfo::SetEdgeSmoothing(false);
    engine::DeviceInfo::OverrideAntiAliasing(0);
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
  const engine::FrameStatsSummary& ref = g_benchResult.reference;
  std::fprintf(stderr, "drive:     %s\nreference: %s\n", s.ToString().c_str(), ref.ToString().c_str());
  std::printf("{\"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p95_ms\": %.2f, \"draw_calls\": %d, "
              "\"ui_draw_calls\": %d, \"triangles\": %d, \"reference_triangles\": %d, \"reference_ms\": %.2f, "
              "\"ratio\": %.2f",
              options.width, options.height, s.frames, s.medianMs, s.p95Ms, s.maxDrawCalls, s.maxUiDrawCalls,
              s.medianVisibleTriangles, g_benchResult.referenceTriangles, ref.medianMs,
              ref.medianMs > 0 ? s.medianMs / ref.medianMs : 0.0);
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
                                              "drive the City's benchmark loop at 1280x720 and print frame times (--frames N)",
                                              &RunBench, 40);
}  // namespace
