// --gallery-shots DIR: a fixed set of frames for reviewing the look side by side between
// builds: each of the eight cars in the showroom light, each camera mode on a City drive,
// and each scene at its garages. The clock advances 1/60 s a frame whatever the host does,
// the random generator is seeded and the roads are empty, so the same build writes the same
// frames every run. 1280 x 720 unless --width / --height say otherwise. Writes
//   DIR/car-<id>-<Name>.png          three-quarter front view in the showroom
//   DIR/camera-<n>-<mode>.png        follow, back, inside, side and orbit views
//   DIR/scene-<Scene>-garage<g>.png  the follow camera at each garage
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameStart.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "data/GarageData.h"
#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowLoop.h"
#include "engine/resources/Resources.h"
#include "frame/DeleteDontDestroyOnLoad.h"
#include "frame/NameTables.h"
#include "progress/PlayerCarManage.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"

namespace {
using namespace engine;

// The mode's flag takes the folder as its value.
const ValueOptionRegistration g_galleryDir("gallery-shots", "DIR  write the fixed review frames into DIR");
constexpr const char* kShowroom = "GalleryShowroom";

// Where a shot happens: where the previous one was, the showroom, or a fresh drive.
struct Stage {
  enum class Kind { Stay, Showroom, Drive } kind = Kind::Stay;
  int car = 0, garage = 0;  // a drive's car and garage
};

// A frame to take: the stage to set first, what to arrange once it is in, and how many
// frames to let it settle before the picture.
struct Shot {
  std::string file;
  Stage stage;
  std::function<void()> arrange;
  int settleFrames = 4;
};

// The showroom: a large pale floor under a high sun and the studio's reflections.
void BuildShowroom() {
  RenderSettings::Reset();
  RenderSettings::ambientLight = vec4(0.62f, 0.64f, 0.68f, 1.f);
  RenderSettings::skybox = CreateSkyboxMaterial("Garage", "Garage");
  GameObject& sun = GameObject::Create("Sun");
  auto& light = sun.AddComponent<Light>();
  light.intensity = 1.1f;
  light.shadowStrength = 0.85f;
  sun.transform().SetEulerAngles(vec3(58.f, 35.f, 0.f));
  auto floor = Material::Create("Lit", "ShowroomFloor");
  floor->SetColor(vec4(0.62f, 0.63f, 0.66f, 1.f));
  GameObject& ground = GameObject::Create("Floor");
  ground.AddComponent<MeshFilter>(MeshBuilder().AddPlane(vec3(0.f), 120.f, 120.f).Build("ShowroomFloor"));
  ground.AddComponent<MeshRenderer>(floor);
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().fieldOfView = 32.f;
}

GameObject* g_showCar = nullptr;

void ShowCar(int id) {
  if (g_showCar) Destroy(g_showCar);
  const Prefab* prefab = Resources::LoadPrefab(ResourcesManage::path_PerfabShowCars[id - 1]);
  g_showCar = prefab ? Instantiate(*prefab) : nullptr;
  if (Camera* cam = Camera::main()) {
    cam->transform().SetPosition(vec3(-6.2f, 2.3f, 7.f));
    cam->transform().LookAt(vec3(0.f, 0.6f, 0.f));
  }
}

CarCamera* DrivingCarCamera() {
  DriveSession* session = DriveSession::Instance();
  CarControl* car = session ? session->currentCarControl.get() : nullptr;
  return car ? car->GetComponent<CarCamera>() : nullptr;
}

// Chooses the drive (empty roads) and names its scene.
std::string PrepareDrive(int car, int garage) {
  DriveStart::Choice choice;
  choice.carID = car;
  choice.garageID = garage;
  choice.traffic = false;
  std::string error;
  std::string scene = DriveStart::Prepare(choice, error);
  if (scene.empty()) std::fprintf(stderr, "vantor-drive: gallery drive: %s\n", error.c_str());
  return scene;
}

std::vector<Shot> Shots() {
  std::vector<Shot> shots;
  for (int id = 1; id <= 8; ++id) {
    const Stage stage{id == 1 ? Stage::Kind::Showroom : Stage::Kind::Stay};
    shots.push_back({"car-" + std::to_string(id) + "-" + PlayerCarManage::CAR_NAME[id - 1] + ".png", stage,
                     [id] { ShowCar(id); }, 4});
  }
  const char* modes[] = {"follow", "back", "inside", "side", "orbit"};
  for (int m = 1; m <= 5; ++m) {
    Shot s{"camera-" + std::to_string(m) + "-" + modes[m - 1] + ".png", Stage{}, [m] {
             if (CarCamera* cam = DrivingCarCamera()) cam->setCameraType(static_cast<CarCameraType>(m));
           }, 60};
    if (m == 1) {
      s.stage = Stage{Stage::Kind::Drive, 6, 2};
      s.settleFrames = 120;
    }
    shots.push_back(s);
  }
  for (int g = 1; g <= 6; ++g) {
    const GarageStruct* garage = GarageData::GetGarageData(g);
    const std::string name = garage ? garage->senceName : "garage";
    shots.push_back({"scene-" + name + "-garage" + std::to_string(g) + ".png", Stage{Stage::Kind::Drive, g, g}, [] {}, 120});
  }
  return shots;
}

// Steps through the shots: loads a shot's scene, arranges it on the next frame, lets it
// settle, then saves the frame at the end of the frame it was asked in.
class GallerySession : public Behaviour {
 public:
  std::string dir;
  std::vector<Shot> shots;

  void Update() override {
    if (index_ >= shots.size()) {
      App::Quit();
      return;
    }
    Shot& shot = shots[index_];
    if (step_ == 0 && shot.stage.kind != Stage::Kind::Stay) {
      g_showCar = nullptr;
      SceneManager::LoadScene(SceneFor(shot.stage));
      step_ = 1;
      return;
    }
    if (step_ <= 1) {
      if (shot.stage.kind == Stage::Kind::Showroom) BuildShowroom();
      shot.arrange();
      step_ = 2;
      waited_ = 0;
      return;
    }
    if (++waited_ < shot.settleFrames) return;
    if (auto* r = WindowLoop::renderer()) r->Screenshot(dir + "/" + shot.file);
    ++index_;
    step_ = 0;
  }

 private:
  size_t index_ = 0;
  int step_ = 0, waited_ = 0;

  // The scene to load for a stage. Each stage starts afresh: the car of the previous drive
  // does not drive over.
  static std::string SceneFor(const Stage& stage) {
    DeleteDontDestroyOnLoad::DestroySurvivors();
    return stage.kind == Stage::Kind::Drive ? PrepareDrive(stage.car, stage.garage) : kShowroom;
  }
};

GallerySession* g_session = nullptr;

int RunGalleryShots(const CommandLine& args) {
  const std::string dir = args.Value("gallery-shots").value_or("");
  if (dir.empty()) {
    std::fprintf(stderr, "vantor-drive: --gallery-shots needs a folder: --gallery-shots DIR\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "vantor-drive: cannot make the gallery folder %s\n", dir.c_str());
    return 1;
  }
  Random::InitState(20261224);
  vantor_app::StartGame();
  SceneManager::RegisterScene(kShowroom, [] {});
  WindowLoopOptions o = WindowLoopOptions::FromCommandLine(args);
  o.title = "Vantor Drive - gallery shots";
  o.vsync = false;
  o.fixedFrameSeconds = 1.f / 60.f;
  std::vector<Shot> shots = Shots();
  for (const Shot& shot : shots) std::filesystem::remove(dir + "/" + shot.file, error);
  const int code = WindowLoop::Run(o, [dir, shots] {
    GameObject& go = GameObject::Create("GallerySession");
    DontDestroyOnLoad(go);
    g_session = &go.AddComponent<GallerySession>();
    g_session->dir = dir;
    g_session->shots = shots;
  });
  if (code != 0) return code;
  size_t written = 0;
  for (const Shot& shot : shots) written += std::filesystem::is_regular_file(dir + "/" + shot.file) ? 1 : 0;
  std::printf("{\"gallery\": \"%s\", \"frames\": %zu}\n", dir.c_str(), written);
  if (written != shots.size()) {
    std::fprintf(stderr, "vantor-drive: %zu of %zu gallery frames written\n", written, shots.size());
    return 1;
  }
  return 0;
}

const ProgramModeRegistration g_mode("gallery-shots",
                                     "write the fixed review frames: cars, camera modes, scenes (--gallery-shots DIR)",
                                     &RunGalleryShots, 95);
}  // namespace
