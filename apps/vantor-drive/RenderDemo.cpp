// --render-demo: a small scene that shows what the renderer does (lit and shadowed boxes,
// a painted car shape with reflections, sky, fog, smoke), for checking a machine's GL and
// for renderer benchmarks. Runs in the window loop with its options.
#include <cmath>

#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/render/WindowLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Circles the origin, where the car stands. The angle comes straight from the clock instead of
// being added up frame by frame, so the frame rate does not change the path.
class DemoOrbit final : public Behaviour {
 public:
  float radius = 16.f, height = 6.f, speed = 12.f;  // metres, metres, degrees per second
  void LateUpdate() override {
    // At 12 degrees per second a full circle takes 30 seconds. The 0.6 radians only turn the
    // starting view: at time 0 the camera is at about (9.0, 6, -13.2).
    float a = Time::time() * speed * Mathf::Deg2Rad + 0.6f;
    transform().SetPosition(vec3(std::sin(a) * radius, height, -std::cos(a) * radius));
    transform().LookAt(vec3(0.f, 1.f, 0.f));
  }
};

// Leaves the object where Create put it, with one material in its renderer; callers place it, or
// add materials, through the returned reference.
GameObject& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m, bool isStatic) {
  GameObject& go = GameObject::Create(name);
  go.AddComponent<MeshFilter>(std::move(mesh));
  auto& r = go.AddComponent<MeshRenderer>(std::move(m));
  r.isStatic = isStatic;
  return go;
}

// Builds the car in two submeshes, the painted body first and the wheels as submesh 1. The
// renderer's materials must follow that order, so BuildDemoScene adds the tyre material after the
// paint.
std::shared_ptr<Mesh> CarBody() {
  MeshBuilder b;
  b.SetColor(vec4(1.f));
  // Side profile (y up, z forward): a low wedge with a cabin.
  b.AddExtrudedProfileX({{0.35f, -2.2f}, {0.9f, -2.25f}, {1.05f, -1.2f}, {1.45f, -0.7f}, {1.5f, 0.4f},
                         {1.0f, 1.2f}, {0.85f, 2.2f}, {0.35f, 2.25f}},
                        1.8f);
  b.SetSubmesh(1).SetColor(vec4(0.08f, 0.08f, 0.08f, 1.f));
  for (float x : {-0.85f, 0.85f}) {
    // The height of each wheel's centre equals its radius, 0.36, so the wheels just touch the
    // ground at y = 0.
    for (float z : {-1.4f, 1.45f}) b.AddCylinderX(vec3(x, 0.36f, z), 0.36f, 0.28f, 18);
  }
  return b.Build("DemoCar");
}

void BuildDemoScene() {
  // The reset has to come before the sky and fog settings below, or it would undo them.
  RenderSettings::Reset();
  RenderSettings::skybox = CreateSkyboxMaterial("City", "Night");
  RenderSettings::fog = true;
  RenderSettings::fogStartDistance = 40.f;
  RenderSettings::fogEndDistance = 220.f;

  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetEulerAngles(vec3(50.f, -30.f, 0.f));

  auto ground = Material::Create("Lit", "Ground");
  ground->SetMainTexture(Texture2D::Checker(64, 8, vec4(0.45f, 0.47f, 0.45f, 1), vec4(0.38f, 0.40f, 0.38f, 1)));
  ground->SetTextureScale("_MainTex", vec2(20.f));
  AddMesh("Ground", MeshBuilder().AddPlane(vec3(0.f), 400.f, 400.f).Build("Ground"), ground, true);

  const vec4 colours[] = {{0.8f, 0.3f, 0.2f, 1}, {0.3f, 0.6f, 0.8f, 1}, {0.85f, 0.8f, 0.4f, 1}, {0.5f, 0.75f, 0.4f, 1}};
  std::shared_ptr<Material> blocks[4];
  for (int i = 0; i < 4; ++i) {
    blocks[i] = Material::Create("Lit", "Block" + std::to_string(i));
    blocks[i]->SetColor(colours[i]);
  }
  // Places 24 blocks that take turns with the four materials. Angle, distance and height follow
  // from the index alone, so each run gets the same scene, which keeps benchmark runs comparable.
  for (int i = 0; i < 24; ++i) {
    const auto& m = blocks[i % 4];
    // Distances run from 12 to 36 in steps of 6 and heights from 2 to 10. For i = 5 the angle is
    // 4.5 radians, the distance 12 and the height 2 + 35 % 9 = 10.
    float a = i * 0.9f, r = 12.f + (i % 5) * 6.f, h = 2.f + (i * 7 % 9);
    // The box is centred at half its height, so its base lies at y = 0 and the block stands on the
    // ground at whatever height it gets.
    AddMesh("Block", MeshBuilder().AddBox(vec3(0, h * 0.5f, 0), vec3(3.f, h, 3.f)).Build("Block"), m, true)
        .transform()
        .SetPosition(vec3(std::cos(a) * r, 0.f, std::sin(a) * r));
  }

  auto paint = Material::Create("CarPaint", "Paint");
  paint->SetColor("_ChangeColor", vec4(0.75f, 0.05f, 0.05f, 1));
  paint->SetColor("_Specular_Color", vec4(1.f));
  paint->SetFloat("_Specular_Intensity", 1.5f);
  paint->SetFloat("_Glossiness", 0.8f);
  paint->SetFloat("_Reflection_intensity", 0.25f);
  paint->SetFloat("_Fresnel", 3.f);
  paint->SetFloat("_Fresnel_intensity", 0.8f);
  paint->SetCubemap("_CubemapD", "City");
  auto tyre = Material::Create("Lit", "Tyre");
  tyre->SetColor(vec4(0.1f, 0.1f, 0.1f, 1));
  GameObject& car = AddMesh("Car", CarBody(), paint, false);
  // Becomes material 1, after the paint that AddMesh put in, and so covers the wheels' submesh.
  car.GetComponent<MeshRenderer>()->materials.push_back(tyre);
  car.transform().SetEulerAngles(vec3(0.f, 30.f, 0.f));

  GameObject& smoke = GameObject::Create("Smoke");
  smoke.transform().SetPosition(vec3(-0.5f, 0.3f, -2.3f));
  smoke.transform().SetEulerAngles(vec3(-20.f, 180.f, 0.f));
  smoke.transform().SetParent(&car.transform());
  ParticleSettings ps;
  ps.startColor = vec4(0.8f, 0.8f, 0.8f, 0.6f);
  ps.rateOverTime = 25.f;
  ps.gravityModifier = -0.05f;
  smoke.AddComponent<ParticleSystem>(ps);

  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().farClipPlane = 400.f;
  // No position is set for the camera here, because DemoOrbit writes it in LateUpdate.
  cam.AddComponent<DemoOrbit>();
}

int RunDemo(const CommandLine& args) {
  WindowLoopOptions o = WindowLoopOptions::FromCommandLine(args);
  // Set after the command line is read, so this title replaces whatever the options held.
  o.title = "Vantor Drive - renderer demo";
  return WindowLoop::Run(o, BuildDemoScene);
}

ProgramModeRegistration g_demo{"render-demo", "show the renderer's demo scene in a window", &RunDemo, 90};

}  // namespace
}  // namespace engine
