#include "MenuStart.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cameras/CamUICar.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowLoop.h"
#include "frame/NameTables.h"
#include "menus/GameOptions.h"
#include "ui/UILoading.h"

namespace vantor_app {
namespace {
// Moves the menu camera to its next framing every quarter of the run.
class MenuBenchTour : public engine::Behaviour {
 public:
  int framesPerFraming = 150;
  void Update() override {
    if (frame_ == 30) {
      if (auto* r = engine::RenderSystem::Instance()) r->recorder().Clear();
    }
    if (frame_++ % framesPerFraming != 0) return;
    engine::Camera* camera = engine::Camera::main();
    CamUICar* fly = camera ? camera->GetComponent<CamUICar>() : nullptr;
    if (!fly) return;
    switch ((frame_ / framesPerFraming) % 4) {
      case 0: fly->EnterMain(); break;
      case 1: fly->EnterCarShowUI(); break;
      case 2: fly->EnterLookCar(); break;
      default: fly->EnterCarShowUI(); fly->EnterChangeMap(); break;
    }
  }

 private:
  int frame_ = 0;
};
}  // namespace

bool WantsMenus(const engine::CommandLine& args) {
  if (auto scene = args.Value("scene")) return *scene == SceneLoadingManage::Main;
  for (const char* drive : {"car", "garage", "free", "autodrive"}) {
    if (args.Has(drive)) return false;
  }
  return true;
}

// With --script FILE the script runs in the window (taps, waits, screenshots), its prints
// go to stdout and the program ends with it; a failing script exits 1.
int RunMenus(const engine::CommandLine& args) {
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  // The saved display settings, unless the command line says otherwise.
  if (!args.Has("fullscreen")) options.fullscreen = GameOptions::fullscreen;
  if (!args.Has("width") && !args.Has("height")) {
    options.width = GameOptions::kWindowSizes[GameOptions::windowSize].width;
    options.height = GameOptions::kWindowSizes[GameOptions::windowSize].height;
  }
  if (!args.Has("no-vsync")) options.vsync = GameOptions::vsync;
  const std::optional<std::string> script = args.Value("script");
  bool scriptOk = true;
  const int code = engine::WindowLoop::Run(options, [&script, &scriptOk] {
    UILoading::LoadScene(SceneLoadingManage::Main, LoadingType::Enter);
    if (!script) return;
    engine::ScriptRunner runner;
    scriptOk = runner.RunFile(*script);
    std::fputs(runner.PrintedText().c_str(), stdout);
    if (!scriptOk) std::fprintf(stderr, "vantor-drive: script error: %s\n", runner.Error().c_str());
    engine::App::Quit();
  });
  if (code != 0) return code;
  return scriptOk ? 0 : 1;
}

int RunMenuBench(const engine::CommandLine& args) {
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  if (!args.Has("width")) options.width = 1280;
  if (!args.Has("height")) options.height = 720;
  options.vsync = false;
  options.fps = 0;
  if (options.frames <= 0) options.frames = 600;
  const int perFraming = options.frames / 4 > 0 ? options.frames / 4 : 1;
  const int code = engine::WindowLoop::Run(options, [perFraming] {
    engine::SceneManager::LoadSceneNow(SceneLoadingManage::Main);
    engine::GameObject::Create("MenuBenchTour").AddComponent<MenuBenchTour>().framesPerFraming = perFraming;
  });
  if (code != 0) return code;
  const engine::FrameStatsSummary s = engine::WindowLoop::summary();
  std::fprintf(stderr, "%s\n", s.ToString().c_str());
  std::printf("{\"scene\": \"Main\", \"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p95_ms\": %.2f, "
              "\"draw_calls\": %d, \"ui_draw_calls\": %d}\n",
              options.width, options.height, s.frames, s.medianMs, s.p95Ms, s.maxDrawCalls, s.maxUiDrawCalls);
  return 0;
}

}  // namespace vantor_app
