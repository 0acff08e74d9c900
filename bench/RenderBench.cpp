// Renderer costs on this machine: frame time (CPU + GPU, synced) at 1280 x 720 for scenes
// of a given number of draw calls and triangles, with and without the sun's shadows, MSAA
// and the edge smoothing pass (rows repeated to show the run's own spread), and the front end's culling cost with the null backend. Prints one table.
// Needs a display for the GL rows (run under xvfb-run when headless).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {
// Builds a night scene of balls for a scenario, renders a fixed number of frames and prints one
// table row of timings. RunGl applies the scenario's screen settings, creates a GL renderer on the
// shared window, lets the scene settle and then records. RunCulling sends a plain scenario through
// the same BuildScene, but to the null backend. Both begin and end with App::Shutdown, because the
// app, clock and render settings are global and would otherwise carry over between rows.
struct Scenario {
  const char* name;
  int objects;       // separate draw calls (distinct materials so nothing merges)
  int segments;      // sphere detail: triangles per object grow with it
  bool shadows;
  int msaa;
  bool ground;
  bool smoothing = false;  // the edge smoothing post-process
};

void BuildScene(const Scenario& s) {
  // The render settings are static, so go back to their defaults before setting this scene's
  // values.
  RenderSettings::Reset();
  RenderSettings::skybox = CreateSkyboxMaterial("City", "Night");
  RenderSettings::fog = true;
  GameObject& sun = GameObject::Create("Sun");
  auto& light = sun.AddComponent<Light>();
  light.shadows = s.shadows ? LightShadows::Soft : LightShadows::None;
  sun.transform().SetEulerAngles(vec3(50, -30, 0));
  if (s.ground) {
    GameObject& g = GameObject::Create("Ground");
    g.AddComponent<MeshFilter>(MeshBuilder().AddPlane(vec3(0.f), 400, 400).Build());
    g.AddComponent<MeshRenderer>(Material::Create("Lit"));
  }
  // All balls share one mesh, centred at y 1 with radius 1 so that it touches the ground plane.
  // The segment count sets both directions: 8 gives 4 x 8, and 32 gives 16 x 32.
  auto mesh = MeshBuilder().AddSphere(vec3(0, 1, 0), 1.f, s.segments / 2, s.segments).Build("Ball");
  // The balls fill a square grid 3 units apart. For 50 balls the side is 8, so x runs from -12 to
  // 9 and z from 8 to 26. With no objects the side is 0, but the loop that divides by it does not
  // run.
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(s.objects))));
  for (int i = 0; i < s.objects; ++i) {
    GameObject& o = GameObject::Create("Ball");
    o.transform().SetPosition(vec3((i % side - side / 2) * 3.f, 0, 8.f + (i / side) * 3.f));
    o.AddComponent<MeshFilter>(mesh);
    auto m = Material::Create("Lit");
    m->SetColor(vec4(0.3f + 0.7f * (i % 7) / 7.f, 0.5f, 0.4f, 1));
    o.AddComponent<MeshRenderer>(m);
  }
  GameObject& cam = GameObject::Create("Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(vec3(0, 12, -12));
  cam.transform().LookAt(vec3(0, 0, 25));
  // The largest grid, 5000 balls with a side of 71, reaches z 218, well inside this distance.
  cam.AddComponent<Camera>().farClipPlane = 500.f;
}

void RunGl(Window& window, const Scenario& s) {
  App::Shutdown();
  Time::Reset();
  DeviceInfo::SetScreenSize(1280, 720);
  DeviceInfo::SetAntiAliasing(s.msaa);
  DeviceInfo::SetEdgeSmoothing(s.smoothing);
  auto renderer = RenderSystem::CreateGL(window);
  // Syncing makes the recorded frame time include the GPU's work and not just the submission.
  renderer->SetSyncTiming(true);
  App::AddSystem(renderer);
  BuildScene(s);
  App::RunFrames(5);  // uploads
  // Clear before recording starts, so the upload frames above stay out of the summary.
  renderer->recorder().Clear();
  renderer->SetRecording(true);
  App::RunFrames(40);
  auto sum = renderer->recorder().Summarise();
  double present = 0;
  for (const auto& f : renderer->recorder().frames()) present += f.presentMs;
  // The divisor is at least 1, so an empty recording gives 0 instead of a division by zero.
  present /= std::max<size_t>(renderer->recorder().size(), 1);
  std::printf("| %-36s | %5.0f | %7.1fk | %7.2f | %7.2f | %8.3f | %6.2f |\n", s.name, sum.meanDrawCalls,
              sum.meanTriangles / 1000.0, sum.medianRenderMs, sum.p95RenderMs,
              sum.meanDrawCalls > 0 ? sum.medianRenderMs / sum.meanDrawCalls : 0.0, present);
  App::Shutdown();
}

void RunCulling(int objects) {
  App::Shutdown();
  Time::Reset();
  auto renderer = RenderSystem::CreateNull();
  App::AddSystem(renderer);
  // Low-detail balls with shadows on and no ground, so the cost comes from the number of
  // renderers.
  Scenario s{"", objects, 8, true, 0, false};
  BuildScene(s);
  renderer->SetRecording(true);
  App::RunFrames(30);
  auto sum = renderer->recorder().Summarise();
  std::printf("| null backend, %5d renderers         | %5.0f | %7.1fk | %7.2f | %7.2f |          |        |\n", objects,
              sum.meanDrawCalls, sum.meanTriangles / 1000.0, sum.medianRenderMs, sum.p95RenderMs);
  App::Shutdown();
}
}  // namespace

int main() {
  Debug::SetEchoToStderr(false);
  std::printf("| scenario (1280x720, synced)          | draws | triangles | median ms | p95 ms | ms/draw | present ms |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  if (!Window::DisplayAvailable()) {
    std::printf("| no display: GL rows skipped (run under xvfb-run) | | | | | |\n");
  } else if (auto window = Window::Open({"bench", 1280, 720, false, false, false, true, 0})) {
    const Scenario scenarios[] = {
        {"sky only", 0, 8, false, 0, false},
        {"ground + 50 balls, no shadows", 50, 8, false, 0, true},
        {"ground + 50 balls, shadows", 50, 8, true, 0, true},
        {"ground + 150 balls, shadows", 150, 8, true, 0, true},
        {"ground + 300 balls, shadows", 300, 8, true, 0, true},
        {"ground + 100 balls 1k tris, shadows", 100, 32, true, 0, true},
        {"ground + 50 balls, shadows, MSAA 4", 50, 8, true, 4, true},
        {"ground + 50 balls, shadows, edge smoothing", 50, 8, true, 0, true, true},
        {"ground + 50 balls, no shadows (again)", 50, 8, false, 0, true},
        {"ground + 50 balls, shadows (again)", 50, 8, true, 0, true},
        {"ground + 50 balls, shadows, smoothing (again)", 50, 8, true, 0, true, true},
    };
    for (const auto& s : scenarios) RunGl(*window, s);
  }
  RunCulling(1000);
  RunCulling(5000);
  return 0;
}
