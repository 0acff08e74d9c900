// --traffic-view: the traffic test grid (or --bench-scene NAME) in a window, seen from a
// camera high above the centre, with traffic running; for looking at the traffic cars,
// lights and lanes. With --screenshot FILE --frames N it writes a picture and exits.
#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/render/WindowLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "frame/GlobalData.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficNetwork.h"
#include "scenes/TrafficTestCity.h"
#include "scenes/TrafficTestGrid.h"
#include "traffic/AICarManager.h"
#include "tutorial/TutorialManage.h"

namespace {
using namespace engine;

// Builds the whole view in one pass: global state first, then the traffic scene, then light,
// ground, road surface and camera as extra objects. The objects come after the load so that they
// join the loaded scene. The road mesh follows the scene name: the test city gets the city
// layout's graph, any other name the test grid's.
void Setup(const std::string& scene) {
  // Added only when no physics system is active, so there are never two from here.
  if (!PhysicsSystem::Active()) App::AddSystem(std::make_shared<PhysicsSystem>());
  // The AI type and the tutorial state are set before the load, so that code run by loading the
  // scene already finds them.
  GlobalData::SetCurrentSceneAIType(SceneAIType::TrafficMode);
  TutorialManage::tutorialOperationState = 1;
  SceneManager::LoadSceneNow(scene);
  if (AICarManager* manager = AICarManager::Instance()) manager->refreshIntervalTime = 0.3f;
  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetEulerAngles(vec3(55.f, -30.f, 0.f));
  auto asphalt = Material::Create("Lit", "ViewGround");
  asphalt->SetColor(vec4(0.33f, 0.45f, 0.27f, 1.f));
  GameObject& ground = GameObject::Create("Ground");
  // The ground lies at -0.02 and the roads are raised to 0.01 below; the gap of 0.03 keeps the two
  // flat surfaces from flickering through each other.
  ground.AddComponent<MeshFilter>(MeshBuilder().AddPlane(vec3(0.f, -0.02f, 0.f), 800.f, 800.f).Build("Ground"));
  ground.AddComponent<MeshRenderer>(asphalt);
  // The road surfaces, darker than the ground.
  RoadGraph graph = scene == TrafficTestCity::kSceneName ? SceneLayouts::BuildGraph(SceneLayouts::City())
                                                         : TrafficTestGrid::Graph();
  NavMeshGeometry roads = TrafficNetwork::RoadSurface(graph);
  MeshBuilder b;
  b.SetColor(vec4(1.f));
  // Three indices make one triangle. Testing t + 2 skips an incomplete last group and copes with
  // an empty list: 7 indices give triangles at 0 and 3, then stop at 6.
  for (size_t t = 0; t + 2 < roads.triangles.size(); t += 3) {
    b.AddTriangle(roads.vertices[roads.triangles[t]], roads.vertices[roads.triangles[t + 1]],
                  roads.vertices[roads.triangles[t + 2]]);
  }
  auto road = Material::Create("Lit", "ViewRoad");
  road->SetColor(vec4(0.16f, 0.16f, 0.17f, 1.f));
  road->SetFloat("_Cull", 0.f);
  GameObject& surface = GameObject::Create("Roads");
  surface.AddComponent<MeshFilter>(b.Build("Roads"));
  surface.AddComponent<MeshRenderer>(road);
  surface.transform().SetPosition(vec3(0.f, 0.01f, 0.f));
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().farClipPlane = 600.f;
  cam.transform().SetPosition(vec3(-22.f, 16.f, -22.f));
  // Must follow SetPosition, as the direction depends on where the camera stands, about 35 units
  // from the origin.
  cam.transform().LookAt(vec3(0.f, 0.f, 0.f));
}

int RunView(const CommandLine& args) {
  WindowLoopOptions o = WindowLoopOptions::FromCommandLine(args);
  o.title = "Vantor Drive - traffic";
  std::string scene = args.Value("bench-scene").value_or(TrafficTestGrid::kSceneName);
  // The scene name is captured by value, so the callback owns its copy. The loop's result becomes
  // the mode's exit code.
  return WindowLoop::Run(o, [scene] { Setup(scene); });
}

ProgramModeRegistration g_view{"traffic-view", "show the traffic test grid with traffic in a window", &RunView, 95};
}  // namespace
