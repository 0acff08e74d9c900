/*
 * Puts together the object tree a car shows on screen, from meshes cached per model and from
 * materials. A driving car gets the model first, then lamp glows, camera rig and damage, because
 * the later steps look up children the model step has named. A show car gets the model and one aim
 * point, with nothing that follows physics. Optional parts of the car's root are found by path,
 * and a missing one skips or empties what depends on it. A static object at the end hooks all this
 * up during static initialisation.
 */
#include "prefabs/models/CarModels.h"

#include <array>

#include "cameras/CarCamera.h"
#include "cameras/CarCameraAround.h"
#include "car/CarDamage.h"
#include "car/CarLights.h"
#include "car/CarLightsVisual.h"
#include "car/CarSteeringWheelVisual.h"
#include "car/CarWheelVisual.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/cars/CarVisuals.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarModelBuilder.h"
#include "prefabs/models/CarPaintMaterials.h"
#include "prefabs/models/ContactShadow.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {
// One model's set of meshes; a null exterior means the set has not been built yet.
struct ModelMeshes {
  std::shared_ptr<engine::Mesh> exterior, interior, steeringWheel, wheelLeft, wheelRight;
};

// Meshes are made once per model and shared by every copy of the car.
const ModelMeshes& MeshesFor(int modelId) {
  static std::array<ModelMeshes, CarModelTuning::kModelCount> cache;
  // Model 3 uses slot 2 and builds from ForModel(3); an id out of range, such as 0, falls back to
  // slot 0 and so shares model 1's meshes.
  const int slot = (modelId >= 1 && modelId <= CarModelTuning::kModelCount) ? modelId - 1 : 0;
  ModelMeshes& m = cache[slot];
  if (!m.exterior) {
    const CarModelTuning& t = CarModelTuning::ForModel(slot + 1);
    const CarBodyStyle& s = CarBodyStyle::ForModel(slot + 1);
    m.exterior = CarModelBuilder::ExteriorMesh(t, s);
    m.interior = CarModelBuilder::InteriorMesh(t, s);
    m.steeringWheel = CarModelBuilder::SteeringWheelMesh();
    m.wheelLeft = CarModelBuilder::WheelMesh(t, s, true);
    m.wheelRight = CarModelBuilder::WheelMesh(t, s, false);
  }
  return m;
}

// The materials must come in the order of the mesh's submesh numbers: paint 0, trim 1, tail lamp
// 2.
GameObject& MeshChild(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                      std::vector<std::shared_ptr<engine::Material>> materials) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.AddComponent<engine::MeshFilter>(std::move(mesh));
  go.AddComponent<engine::MeshRenderer>().materials = std::move(materials);
  return go;
}

// Gives an empty Ref when nothing lies at the path, so callers test get() before using it.
engine::Ref<GameObject> Marker(GameObject& root, const char* path) {
  engine::Transform* t = root.transform().Find(path);
  return engine::Ref<GameObject>(t ? &t->gameObject() : nullptr);
}

// Works purely on local positions, so the target must be given in the space of the marker's own
// parent.
void FaceTowards(GameObject* marker, const vec3& localTarget) {
  if (!marker) return;
  const vec3 d = localTarget - marker->transform().localPosition();
  marker->transform().SetLocalRotation(engine::Quaternion::LookRotation(d));
}

std::shared_ptr<engine::Material> Glow(const vec4& color) {
  auto m = engine::Material::Create("Additive", "LampGlow");
  m->SetColor(color);
  return m;
}
}  // namespace

// The tree is Model, with Exterior carrying the wheels and Interior carrying the steering wheel.
// These names are looked up again by the camera rig and the damage setup, so a rename here must be
// made there too.
GameObject& CarModels::AddModel(GameObject& root, int modelId, bool driving) {
  const CarModelTuning& t = CarModelTuning::ForModel(modelId);
  const ModelMeshes& meshes = MeshesFor(modelId);
  auto paint = CarPaintMaterials::ForCar(modelId);
  // This one instance goes both into the body's third material slot and to CarLightsVisual below,
  // which ties that component to this car's lamps alone.
  auto tail = CarModelBuilder::NewTailLampMaterial();
  GameObject& model = GameObject::Create("Model", &root.transform());
  GameObject& exterior = MeshChild(model, "Exterior", meshes.exterior,
                                   {paint, CarModelBuilder::TrimMaterial(), tail});
  GameObject& interior = MeshChild(model, "Interior", meshes.interior,
                                   {paint, CarModelBuilder::TrimMaterial()});
  ContactShadow::Add(exterior, engine::vec2(t.bodySize.x, t.bodySize.z));
  AddSteeringWheel(root, interior, modelId, driving);
  // The car starts in its outside view, with the cabin built but hidden.
  interior.SetActive(false);
  // The order carries meaning: even indices are left wheels and the first two are front ones.
  // Index 2, WheelBL, lands at minus half the track and minus half the wheelbase.
  const char* names[] = {"WheelFL", "WheelFR", "WheelBL", "WheelBR"};
  for (int i = 0; i < 4; ++i) {
    const bool left = i % 2 == 0;
    // Under the body, so they hide with it in the driver's view (the tyres of the low cars
    // stand higher than their bonnets).
    GameObject& wheel = MeshChild(exterior, names[i], left ? meshes.wheelLeft : meshes.wheelRight, {CarModelBuilder::WheelMaterial()});
    // A centre one radius up lets the tyre just touch height 0 of the model's frame.
    wheel.transform().SetLocalPosition(vec3((left ? -0.5f : 0.5f) * t.track, t.wheelRadius, (i < 2 ? 0.5f : -0.5f) * t.wheelbase));
    if (!driving) continue;
    // The physics wheels bear the same names under Wheels; a visual wheel without a partner stays
    // at rest.
    if (engine::Transform* physics = root.transform().Find(std::string("Wheels/") + names[i])) {
      CarWheelVisual::Attach(wheel, physics->gameObject());
    }
  }
  if (engine::Transform* lights = root.transform().Find("Lights")) {
    auto& visual = lights->gameObject().AddComponent<CarLightsVisual>();
    visual.carLights = engine::Ref<CarLights>(lights->gameObject().GetComponent<CarLights>());
    visual.mat_CarTailLights = tail;
  }
  return model;
}

// The rim sits on its column in the cabin and, on a driving car, turns with the front-left
// wheel's steer angle.
void CarModels::AddSteeringWheel(GameObject& root, GameObject& interior, int modelId, bool driving) {
  const CarModelTuning& t = CarModelTuning::ForModel(modelId);
  const CarBodyStyle& s = CarBodyStyle::ForModel(modelId);
  GameObject& wheel = MeshChild(interior, "SteeringWheel", MeshesFor(modelId).steeringWheel, {CarModelBuilder::TrimMaterial()});
  wheel.transform().SetLocalPosition(CarModelBuilder::SteeringWheelHub(t, s));
  wheel.transform().SetLocalRotation(CarModelBuilder::SteeringWheelTilt());
  // A show car's steering wheel keeps the rest tilt it was just given.
  if (!driving) return;
  engine::Transform* front = root.transform().Find("Wheels/WheelFL");
  auto& visual = wheel.AddComponent<CarSteeringWheelVisual>();
  visual.columnTilt = CarModelBuilder::SteeringWheelTilt();
  if (front) visual.frontWheel = engine::Ref<engine::WheelCollider>(front->gameObject().GetComponent<engine::WheelCollider>());
}

// Soft glows in front of the headlamps with a pool of light on the road, and red glows
// behind the tail lamps; shown while CarLights has those lights on.
void CarModels::AddGlows(GameObject& root, int modelId) {
  const CarModelTuning& t = CarModelTuning::ForModel(modelId);
  // Lamps sit 0.3 m in from the body's sides: a body 2 m wide puts them at x = -0.7 and 0.7.
  const float halfW = t.bodySize.x * 0.5f - 0.3f;
  if (engine::Transform* fwd = root.transform().Find("Lights/ForwardLights")) {
    engine::MeshBuilder b;
    for (float side : {-1.f, 1.f}) {
      const vec3 c(side * halfW, 0.f, 0.05f);
      b.AddQuad(c + vec3(0.35f, -0.2f, 0.f), c + vec3(0.35f, 0.2f, 0.f), c + vec3(-0.35f, 0.2f, 0.f), c + vec3(-0.35f, -0.2f, 0.f));
    }
    // The mesh lives in the lamp node's frame, so the node's height is taken off to get down to
    // the road, and 4 cm are added to keep the pool from flickering against it. A node at 0.6
    // gives -0.56. This counts on Lights itself sitting at ground height.
    const float road = -fwd->localPosition().y + 0.04f;
    // The colour is set after the lamp quads, so it dims the pool and leaves them as they were.
    b.SetColor({0.55f, 0.5f, 0.4f, 1.f}).AddPlane(vec3(0.f, road, 7.f), 4.f, 10.f);
    MeshChild(fwd->gameObject(), "Glow", b.Build("HeadGlow"), {Glow({1.f, 0.95f, 0.8f, 1.f})});
  }
  if (engine::Transform* back = root.transform().Find("Lights/TailLights")) {
    engine::MeshBuilder b;
    for (float side : {-1.f, 1.f}) {
      const vec3 c(side * halfW, -0.1f, -0.06f);
      // The corners run from -x to +x, the reverse of the headlamp quads, so these face the
      // opposite way.
      b.AddQuad(c + vec3(-0.4f, -0.18f, 0.f), c + vec3(-0.4f, 0.18f, 0.f), c + vec3(0.4f, 0.18f, 0.f), c + vec3(0.4f, -0.18f, 0.f));
    }
    MeshChild(back->gameObject(), "Glow", b.Build("TailGlow"), {Glow({0.9f, 0.1f, 0.05f, 1.f})});
  }
}

void CarModels::AddCameraRig(GameObject& root, GameObject& model, int modelId) {
  auto& cam = root.AddComponent<CarCamera>();
  cam.cameraLookPosition = Marker(root, "CameraPoints/LookAt");
  cam.cameraLockBack = Marker(root, "CameraPoints/Follow");
  cam.cameraLockInside = Marker(root, "CameraPoints/Inside");
  // The eye point follows this model's seat and windscreen rather than the bare dimensions.
  if (GameObject* eye = cam.cameraLockInside.get()) {
    // DriverEye answers in the car's frame but is stored as a local position, so CameraPoints has
    // to sit unmoved at the root's origin.
    eye->transform().SetLocalPosition(CarModelBuilder::DriverEye(CarModelTuning::ForModel(modelId), CarBodyStyle::ForModel(modelId)));
  }
  cam.cameraLockSideView = Marker(root, "CameraPoints/SideView");
  // Without a LookAt marker the cameras aim 1 m above the origin.
  const vec3 look = cam.cameraLookPosition.get() ? cam.cameraLookPosition.get()->transform().localPosition() : vec3(0.f, 1.f, 0.f);
  // Only the follow and side markers are turned; the inside one keeps its own rotation.
  FaceTowards(cam.cameraLockBack.get(), look);
  FaceTowards(cam.cameraLockSideView.get(), look);
  if (engine::Transform* points = root.transform().Find("CameraPoints")) {
    GameObject& around = GameObject::Create("SelfAround", points);
    around.AddComponent<CarCameraAround>().target = cam.cameraLookPosition;
    cam.cameraLockSelfAround = engine::Ref<GameObject>(&around);
  }
  cam.exteriorModel = Marker(model, "Exterior");
  cam.interiorModel = Marker(model, "Interior");
}

// The body shell dents; sparks fly from a small pool of bursts: hot streaks and a flash.
void CarModels::AddDamage(GameObject& root, GameObject& model) {
  auto& damage = root.AddComponent<CarDamage>();
  if (engine::Transform* exterior = model.transform().Find("Exterior")) {
    // Only the shell's own filter is listed; the wheels below it have separate filters and are
    // left out.
    damage.DeformMeshes.emplace_back(exterior->gameObject().GetComponent<engine::MeshFilter>());
  }
  GameObject& sparks = GameObject::Create("ContactSparks", &root.transform());
  engine::ParticleSettings streaks;
  streaks.durationSeconds = 0.12f;
  streaks.loop = false;
  streaks.playOnAwake = false;
  streaks.maxParticles = 60;
  // 400 a second for 0.12 s makes about 48 streaks, under the cap of 60, so raising the rate or
  // duration much means raising the cap too.
  streaks.rateOverTime = 400.f;
  streaks.startLifetime = {0.2f, 0.5f};
  streaks.startSpeed = {3.f, 9.f};
  streaks.startSize = {0.04f, 0.09f};
  streaks.startColor = {1.f, 0.85f, 0.4f, 1.f};
  streaks.endColor = {1.f, 0.3f, 0.05f, 0.f};
  streaks.endSizeFactor = 0.5f;
  streaks.gravityModifier = 1.f;
  streaks.coneAngle = 180.f;
  // Copied once the streaks are complete, so the flash inherits the single unlooped burst, the
  // full cone and the fade to a clear orange. Its own 120 a second for 0.05 s comes to exactly its
  // cap of 6.
  engine::ParticleSettings flash = streaks;
  flash.durationSeconds = 0.05f;
  flash.maxParticles = 6;
  flash.rateOverTime = 120.f;
  flash.startLifetime = {0.06f, 0.12f};
  flash.startSpeed = {0.f, 0.5f};
  flash.startSize = {0.3f, 0.5f};
  flash.startColor = {1.f, 0.95f, 0.7f, 1.f};
  flash.gravityModifier = 0.f;
  for (const auto& [name, settings] : {std::pair{"Streaks", streaks}, std::pair{"Flash", flash}}) {
    GameObject& go = GameObject::Create(name, &sparks.transform());
    damage.contactSparkeList.emplace_back(&go.AddComponent<engine::ParticleSystem>(settings));
  }
}

void CarModels::DressDrivingCar(GameObject& root, int modelId) {
  GameObject& model = AddModel(root, modelId, true);
  AddGlows(root, modelId);
  AddCameraRig(root, model, modelId);
  AddDamage(root, model);
  // Layers are set last so that wheels, cabin and glows already exist. Lights hangs from the root
  // rather than the model and needs its own pass.
  model.SetLayerRecursively(LayerManage::PlayerCar());
  if (engine::Transform* lights = root.transform().Find("Lights")) lights->gameObject().SetLayerRecursively(LayerManage::PlayerCar());
}

// The show car's "Com" is the point the menu cameras look at: the middle of the body,
// half way up from the ground to the roof.
void CarModels::BuildShowCar(GameObject& root, int carID) {
  AddModel(root, carID, false);
  const CarModelTuning& t = CarModelTuning::ForModel(carID);
  // Clearance 0.15, body 0.6 and cabin 0.5 give a roof at 1.25 and the point at 0.625.
  const float roof = t.groundClearance + t.bodySize.y + t.cabinSize.y;
  GameObject::Create("Com", &root.transform()).transform().SetLocalPosition(vec3(0.f, roof * 0.5f, 0.f));
}

void CarModels::Install() { CarVisuals::SetBuilder(&CarModels::DressDrivingCar); }

namespace {
struct Registrations {
  Registrations() {
    CarModels::Install();
    // The paths count from 0 and the ids from 1. Each id is captured by value because the builder
    // runs after the loop has ended.
    for (int id = 1; id <= 8; ++id) {
      engine::Resources::RegisterPrefab(ResourcesManage::path_PerfabShowCars[id - 1],
                                        [id](GameObject& root) { CarModels::BuildShowCar(root, id); });
    }
  }
} registrations;
}  // namespace
