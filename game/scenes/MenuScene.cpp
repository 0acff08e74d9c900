/*
 * Puts together the menu showroom in code: procedural meshes for floor, turntable and wall, then
 * lights, camera and drag areas, with the menu screens last. Build runs these steps in order after
 * adding the scene-wide settings components. The steps share no variables; each creates its own
 * objects in the scene, and components that work together are joined through Ref fields. Two
 * static objects act before any scene exists: one registers the scene, the other registers how to
 * find a player car left over from a drive.
 */
#include "scenes/MenuScene.h"

#include <cmath>
#include <string>

#include "achievements/AchievementSetting.h"
#include "cameras/CamLookAtCar.h"
#include "cameras/CamUICar.h"
#include "cameras/GestureRecognition.h"
#include "cameras/ShowCarControl.h"
#include "cameras/UICarCamera.h"
#include "car/CarControl.h"
#include "data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "frame/DeleteDontDestroyOnLoad.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "frame/QuailtySet.h"
#include "frame/SceneTypeSetting.h"
#include "platform/FlurryControl.h"
#include "menus/MenuScreens.h"
#include "prefabs/cars/CarColorSetting.h"

using namespace engine;

namespace {
// The lookup is registered as a lambda, and it yields null when no CarControl exists, for example
// when the menu is the first scene.
const DeleteDontDestroyOnLoad::FinderRegistration g_playerCar(DeleteDontDestroyOnLoad::Survivor::PlayerCar, [] {
  auto* car = FindObjectOfType<CarControl>();
  return car ? &car->gameObject() : nullptr;
});

GameObject& MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name, parent);
  go.AddComponent<MeshFilter>(std::move(mesh));
  go.AddComponent<MeshRenderer>(std::move(material));
  return go;
}

std::shared_ptr<Material> LitColor(const std::string& name, const vec4& color, float gloss) {
  auto m = Material::Create("Lit", name);
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  m->SetColor("_Specular_Color", vec4(0.5f, 0.5f, 0.55f, 1.f));
  return m;
}

std::shared_ptr<Material> Glowing(const std::string& name, const vec4& color) {
  auto m = Material::Create("Unlit", name);
  m->SetColor(color);
  return m;
}

// A ring of quads between two radii, lying flat at height y.
void AddRing(MeshBuilder& b, float y, float inner, float outer, int segments) {
  for (int i = 0; i < segments; ++i) {
    // Both angles come from the index rather than a running sum, so neighbouring quads share
    // exactly the same corner angle and no error builds up. With 64 segments each quad spans 5.625
    // degrees.
    const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
    const vec3 i0(std::cos(a0) * inner, y, std::sin(a0) * inner), i1(std::cos(a1) * inner, y, std::sin(a1) * inner);
    const vec3 o0(std::cos(a0) * outer, y, std::sin(a0) * outer), o1(std::cos(a1) * outer, y, std::sin(a1) * outer);
    b.AddQuad(i0, i1, o1, o0);
  }
}
}  // namespace

void MenuScene::BuildStage() {
  MeshObject("Floor", MeshBuilder().AddPlane(vec3(0.f), 80.f, 80.f).Build("ShowroomFloor"),
             LitColor("ShowroomFloor", vec4(0.16f, 0.17f, 0.2f, 1.f), 0.7f));
  // The turntable: a low disc with a glowing rim; the show car stands on it.
  GameObject& table = MeshObject(
      "Turntable", MeshBuilder().AddCylinderY(vec3(0.f, 0.04f, 0.f), kTurntableRadius, 0.08f, 48).Build("Turntable"),
      LitColor("Turntable", vec4(0.32f, 0.33f, 0.37f, 1.f), 0.85f));
  MeshBuilder rim;
  // The disc is 0.08 high and centred at 0.04, so its top is at 0.08. The ring lies 0.005 above
  // that, which keeps the two surfaces from flickering through each other. It covers radii 3.02 to
  // 3.1.
  AddRing(rim, 0.085f, kTurntableRadius - 0.08f, kTurntableRadius, 64);
  auto rimMaterial = Glowing("TurntableRim", vec4(1.f, 0.55f, 0.15f, 1.f));
  // Culling off draws both faces, so the flat ring shows whichever way its quads are wound.
  rimMaterial->SetInt("_Cull", 0);
  MeshObject("TurntableRim", rim.Build("TurntableRim"), rimMaterial, &table.transform());
  GameObject& stage = GameObject::Create("Stage", &table.transform());
  // Level with the disc's top face (0.04 + 0.08 / 2), so the car's origin rests on the turntable.
  // Change this together with the cylinder's height.
  stage.transform().SetLocalPosition(vec3(0.f, 0.08f, 0.f));
  auto& show = GameObject::Create("ShowCarControl").AddComponent<ShowCarControl>();
  // Must be set before the car is shown below, since the car is placed on this transform.
  show.stage = Ref<Transform>(&stage.transform());
  // The selected car stands on the stage from the first frame.
  show.ShowCurrentPlayerCar();
  // A round wall with two light strips along it.
  MeshBuilder wall, strips;
  // Also limits the camera: its start position is about 9.9 from the centre, well inside. The
  // floor reaches 40 each way and so passes under the wall.
  const float radius = 14.f;
  constexpr int kWallSegments = 32;
  for (int i = 0; i < kWallSegments; ++i) {
    // All the way round, so every orbit angle sees a wall.
    const float a0 = 6.2831853f * i / kWallSegments, a1 = 6.2831853f * (i + 1) / kWallSegments;
    const vec3 p0(std::cos(a0) * radius, 0.f, std::sin(a0) * radius), p1(std::cos(a1) * radius, 0.f, std::sin(a1) * radius);
    wall.AddQuad(p0, p0 + vec3(0.f, 9.f, 0.f), p1 + vec3(0.f, 9.f, 0.f), p1);
    // Pulled in by half a percent, about 0.07 at radius 14, so the strips float just in front of
    // the wall instead of lying in its plane. Scaling both ends keeps each strip parallel to its
    // wall segment.
    const vec3 in0 = p0 * 0.995f, in1 = p1 * 0.995f;
    for (float h : {2.2f, 4.6f}) strips.AddQuad(in0 + vec3(0.f, h, 0.f), in0 + vec3(0.f, h + 0.12f, 0.f), in1 + vec3(0.f, h + 0.12f, 0.f), in1 + vec3(0.f, h, 0.f));
  }
  auto wallMaterial = LitColor("ShowroomWall", vec4(0.22f, 0.24f, 0.29f, 1.f), 0.2f);
  wallMaterial->SetInt("_Cull", 0);
  MeshObject("BackWall", wall.Build("ShowroomWall"), wallMaterial);
  auto stripMaterial = Glowing("LightStrip", vec4(0.55f, 0.8f, 1.f, 1.f));
  stripMaterial->SetInt("_Cull", 0);
  MeshObject("LightStrips", strips.Build("LightStrips"), stripMaterial);
}

void MenuScene::BuildLights() {
  // Ambient light and sun are global render settings, not scene objects, so they have to be
  // written after the reset in Build.
  RenderSettings::ambientLight = vec4(0.36f, 0.38f, 0.44f, 1.f);
  GameObject& key = GameObject::Create("KeyLight");
  auto& sun = key.AddComponent<Light>();
  sun.intensity = 1.1f;
  sun.shadowStrength = 0.6f;
  key.transform().SetEulerAngles(vec3(58.f, 150.f, 0.f));
  RenderSettings::sun = Ref<Light>(&sun);
  // Positions and colours pair up by index, and the loop's count of 3 must follow both arrays.
  // Each light is about 7 from the centre, so its range of 11 covers the car and reaches the
  // nearest part of the wall.
  const vec3 points[] = {vec3(-4.f, 4.f, 4.f), vec3(4.f, 3.5f, -4.f), vec3(5.f, 3.f, 4.f)};
  const vec4 colors[] = {vec4(1.f, 0.9f, 0.8f, 1.f), vec4(0.55f, 0.75f, 1.f, 1.f), vec4(1.f, 0.7f, 0.45f, 1.f)};
  for (int i = 0; i < 3; ++i) {
    GameObject& go = GameObject::Create("StageLight" + std::to_string(i + 1));
    go.transform().SetPosition(points[i]);
    auto& light = go.AddComponent<Light>();
    light.type = LightType::Point;
    light.range = 11.f;
    light.intensity = 1.2f;
    light.color = colors[i];
  }
}

GameObject& MenuScene::BuildCamera() {
  GameObject& go = GameObject::Create("Main Camera");
  go.SetTag("MainCamera");
  auto& camera = go.AddComponent<Camera>();
  camera.fieldOfView = 60.f;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 120.f;
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = vec4(0.07f, 0.08f, 0.1f, 1.f);
  // Only a starting view from one corner; CamUICar and CamLookAtCar sit on the same object.
  go.transform().SetPosition(vec3(-7.f, 3.f, 7.f));
  go.transform().LookAt(vec3(0.f, 0.7f, 0.f));
  auto& orbit = go.AddComponent<CamLookAtCar>();
  // The orbit starts switched off so that it does not compete with CamUICar for the camera's
  // transform. CamUICar receives the reference to it below.
  orbit.SetEnabled(false);
  auto& fly = go.AddComponent<CamUICar>();
  fly.m_camLookAtCar = Ref<CamLookAtCar>(&orbit);
  return go;
}

// The main menu's buttons sit along the bottom and the right edge; the look-car screen's
// colour list along the bottom and its buttons in the corners.
void MenuScene::BuildDragAreas() {
  auto& areas = GameObject::Create("UICarCamera").AddComponent<UICarCamera>();
  GameObject& main = GameObject::Create("MainGesture", &areas.transform());
  auto& mainGesture = main.AddComponent<GestureRecognition>();
  // Rects are x, y, width, height as fractions of the screen, with y counted from the bottom.
  // Drags are left out in the bottom 22%, the right 22% and the top 15%, which leaves x from 0 to
  // 0.78 and y from 0.22 to 0.85. Moving menu buttons means adjusting these.
  mainGesture.exceptRegions = {Rect{0.f, 0.f, 1.f, 0.22f}, Rect{0.78f, 0.f, 0.22f, 1.f}, Rect{0.f, 0.85f, 1.f, 0.15f}};
  GameObject& look = GameObject::Create("LookCarGesture", &areas.transform());
  auto& lookGesture = look.AddComponent<GestureRecognition>();
  // No strip on the right here: the full width stays usable between 28% and 85% of the height.
  lookGesture.exceptRegions = {Rect{0.f, 0.f, 1.f, 0.28f}, Rect{0.f, 0.85f, 1.f, 0.15f}};
  areas.mainGesture = Ref<GestureRecognition>(&mainGesture);
  areas.lookCarGesture = Ref<GestureRecognition>(&lookGesture);
  // Both areas begin hidden, and the call follows the two assignments because it acts on those
  // references.
  areas.ShowAreas(false, false);
}

void MenuScene::Build() {
  LayerManage::DefineLayers();
  // Clears global render state before BuildLights writes its own values; the other way round the
  // menu would lose its ambient light and sun.
  RenderSettings::Reset();
  GameObject& settings = GameObject::Create("SceneSettings");
  settings.AddComponent<GameDataSetting>();
  settings.AddComponent<SceneTypeSetting>(SceneType::Main);
  // What outlived the last drive (its player car) goes when the menus start; the quality
  // level applies here as in every scene; the achievement checks bind to the menus (a
  // drive's time is counted when it returns here).
  settings.AddComponent<DeleteDontDestroyOnLoad>();
  settings.AddComponent<QuailtySet>();
  GameObject::Create("AchievementSetting").AddComponent<AchievementSetting>();
  GameObject::Create("CarColorSetting").AddComponent<CarColorSetting>();
  // The analytics follow every run, whichever scene comes first.
  FlurryControl::Ensure();
  BuildStage();
  BuildLights();
  BuildCamera();
  BuildDragAreas();
  MenuScreens::Build();
}

void MenuScene::RegisterScene() { SceneManager::RegisterScene(SceneLoadingManage::Main, [] { Build(); }); }

namespace {
// Constructed during static initialisation, so the scene is registered before main starts.
struct Registration {
  Registration() { MenuScene::RegisterScene(); }
} registration;
}  // namespace
