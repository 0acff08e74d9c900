// --car-photos --photo-dir DIR: each of the eight show cars, then the four traffic cars, on
// a plain floor under the sun, photographed from the side and from three quarters in
// front; writes DIR/<Name>_side.png and DIR/<Name>_front.png (1280 x 720) and exits. For
// judging the models as a player would.
#include <cstdio>
#include <filesystem>
#include <string>

#include "GameStart.h"
#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/render/WindowLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "progress/PlayerCarManage.h"

namespace {
using namespace engine;

const ValueOptionRegistration g_photoDir("photo-dir", "DIR  (car-photos) the folder the photos go into", OnlyIn({"car-photos"}));

// Steps through the cars and views, a few frames each so that the picture has settled.
class PhotoSession : public Behaviour {
 public:
  std::string dir;
  Camera* camera = nullptr;
  // A view is placed on one frame and saved a few frames later, at the end of that frame.
  void Update() override {
    const int phase = frame_++ % kFramesPerShot;
    if (phase == 0) {
      if (shot_ == kShots + 1) {
        App::Quit();
        return;
      }
      if (shot_ == kShots) PlaceLineUp();
      else Place(shot_);
    } else if (phase == kFramesPerShot - 1) {
      if (shot_ == kShots) {
        if (auto* r = WindowLoop::renderer()) r->Screenshot(dir + "/LineUp.png");
      } else {
        Save(shot_);
      }
      ++shot_;
    }
  }

 private:
  static constexpr int kCars = 8, kTraffic = 4, kShots = (kCars + kTraffic) * 2, kFramesPerShot = 4;
  int frame_ = 0, shot_ = 0;
  GameObject* car_ = nullptr;

  void Place(int shot) {
    const int id = shot / 2 + 1;
    if (shot % 2 == 0) {
      if (car_) Destroy(car_);
      const std::string& path = id <= kCars ? ResourcesManage::path_PerfabShowCars[id - 1] : ResourcesManage::path_PerfabAICars[id - kCars - 1];
      const Prefab* prefab = Resources::LoadPrefab(path);
      car_ = prefab ? Instantiate(*prefab) : nullptr;
    }
    Transform& cam = camera->transform();
    const float scale = id == kCars + 4 ? 1.7f : 1.f;  // the lorry
    if (shot % 2 == 0) cam.SetPosition(vec3(-7.4f, 1.1f, 0.f) * scale);
    else cam.SetPosition(vec3(-4.6f, 1.9f, 5.2f) * scale);
    cam.LookAt(vec3(0.f, 0.65f * scale, 0.f));
  }

  // The four traffic cars queued behind two of the player cars, seen from the kerb.
  void PlaceLineUp() {
    if (car_) Destroy(car_);
    car_ = nullptr;
    const std::string paths[] = {ResourcesManage::path_PerfabShowCars[5], ResourcesManage::path_PerfabAICars[0],
                                 ResourcesManage::path_PerfabAICars[1], ResourcesManage::path_PerfabShowCars[2],
                                 ResourcesManage::path_PerfabAICars[2], ResourcesManage::path_PerfabAICars[3]};
    float z = 0.f;
    for (const std::string& path : paths) {
      const Prefab* prefab = Resources::LoadPrefab(path);
      GameObject* car = prefab ? Instantiate(*prefab) : nullptr;
      if (!car) continue;
      car->transform().SetPosition(vec3(0.f, 0.f, z));
      z -= path == ResourcesManage::path_PerfabAICars[2] ? 8.f : 6.f;
    }
    camera->transform().SetPosition(vec3(-9.f, 3.2f, 7.f));
    camera->transform().LookAt(vec3(0.f, 0.8f, -12.f));
  }

  void Save(int shot) {
    const int id = shot / 2 + 1;
    const std::string name = id <= kCars ? PlayerCarManage::CAR_NAME[id - 1] : "Traffic" + std::to_string(id - kCars);
    const std::string path = dir + "/" + name + (shot % 2 == 0 ? "_side.png" : "_front.png");
    if (auto* r = WindowLoop::renderer()) r->Screenshot(path);
  }
};

void Setup(const std::string& dir) {
  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetEulerAngles(vec3(50.f, 40.f, 0.f));
  auto floor = Material::Create("Lit", "PhotoFloor");
  floor->SetColor(vec4(0.55f, 0.56f, 0.58f, 1.f));
  GameObject& ground = GameObject::Create("Floor");
  ground.AddComponent<MeshFilter>(MeshBuilder().AddPlane(vec3(0.f), 200.f, 200.f).Build("PhotoFloor"));
  ground.AddComponent<MeshRenderer>(floor);
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<Camera>();
  camera.fieldOfView = 40.f;
  auto& session = GameObject::Create("PhotoSession").AddComponent<PhotoSession>();
  session.dir = dir;
  session.camera = &camera;
}

int RunPhotos(const CommandLine& args) {
  const std::string dir = args.Value("photo-dir").value_or("");
  if (dir.empty()) {
    std::fprintf(stderr, "vantor-drive: --car-photos needs --photo-dir DIR\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "vantor-drive: cannot make the photo folder %s\n", dir.c_str());
    return 1;
  }
  vantor_app::StartGame();
  WindowLoopOptions o = WindowLoopOptions::FromCommandLine(args);
  o.title = "Vantor Drive - car photos";
  return WindowLoop::Run(o, [dir] {
    SceneManager::LoadSceneNow("TestTrack");
    Setup(dir);
  });
}

const ProgramModeRegistration g_mode("car-photos", "photograph every car from the side and the front (--photo-dir DIR)", &RunPhotos, 96);
}  // namespace
