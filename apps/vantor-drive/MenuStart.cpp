/*
 * Opens the game on its menus and times them. WantsMenus decides from the options whether a window
 * run belongs here, and RunMenus starts it with the saved display settings. The two benches run
 * the same window loop with a helper behaviour inside: StartupClock takes times until the main
 * menu is up, and MenuBenchTour moves through the screens while frame statistics are gathered.
 * Results are read after the loop returns.
 */
#include "MenuStart.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "GameStart.h"
#include "cameras/CamUICar.h"
#include "engine/app/ProgramModes.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/Button.h"
#include "menus/UIMain.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "frame/NameTables.h"
#include "menus/GameOptions.h"
#include "ui/UILoading.h"

namespace vantor_app {
namespace {
// Set during static initialisation, before main runs, so the measured times include the program's
// own start-up work.
const auto g_processStart = std::chrono::steady_clock::now();

double MsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart).count();
}

// Presses a button of the menu screens as a player would (nothing when it is not there).
void Press(const char* path) {
  engine::GameObject* root = engine::GameObject::Find("UIRoot");
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  if (auto* button = t ? t->gameObject().GetComponent<engine::Button>() : nullptr) button->Click();
}

// Walks the menus through the camera's four framings, a quarter of the run each: the main
// menu, the car show, the paint screen and the drive choice (garage framing).
class MenuBenchTour : public engine::Behaviour {
 public:
  // Replaced by RunMenuBench with a quarter of the run. It is a divisor in Update, so it must stay
  // at least 1.
  int framesPerFraming = 150;
  void Update() override {
    // Drops the statistics of the first 30 frames, so that loading and warm-up do not weigh on the
    // result.
    if (frame_ == 30) {
      if (auto* r = engine::RenderSystem::Instance()) r->recorder().Clear();
    }
    // With 150 frames per framing, frames 0 to 149 are step 0, frame 150 starts step 1 and frame
    // 450 starts step 3. step_ begins at 0, so the main menu needs no press, and the comparison
    // below makes each step act once. A run of 602 frames reaches step 4, which does nothing.
    const int step = frame_++ / framesPerFraming;
    if (step == step_) return;
    step_ = step;
    if (step == 1) Press("UIMain/btnStart");
    if (step == 2) Press("UICarShow/btnLookCar");
    if (step == 3) {
      Press("UILookCar/btnBack");
      if (CamUICar* fly = MenuCamera()) fly->EnterChangeMap();
    }
  }

 private:
  int frame_ = 0, step_ = 0;
};

// Notes when the first frame ran and when the main menu drew its first frame, then ends the run.
class StartupClock : public engine::Behaviour {
 public:
  // Negative means "not seen yet"; RunStartupBench relies on it to tell that the menu never came
  // up.
  double firstFrameMs = -1.0, mainMenuMs = -1.0;
  void Update() override {
    if (firstFrameMs < 0.0) firstFrameMs = MsSinceStart();
    for (SpecialEffectControl* screen : SpecialEffectControl::ActiveScreens()) {
      if (screen->screenName() == "UIMain") {
        mainMenuMs = MsSinceStart();
        engine::App::Quit();
      }
    }
  }
};
}  // namespace

// The order of the tests is the precedence. A script rules the menus out, then --scene decides
// alone, so --scene Main with --car still opens the menus; the drive options count only when
// neither is given.
bool WantsMenus(const engine::CommandLine& args) {
  if (args.Has("script")) return false;  // a window script loads what it needs
  if (auto scene = args.Value("scene")) return *scene == SceneLoadingManage::Main;
  for (const char* drive : {"car", "garage", "free", "autodrive"}) {
    if (args.Has(drive)) return false;
  }
  return true;
}

int RunMenus(const engine::CommandLine& args) {
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  // The saved display settings, unless the command line says otherwise.
  if (!args.Has("fullscreen")) options.fullscreen = GameOptions::fullscreen;
  // Width and height are taken from the settings as a pair. If either is on the command line,
  // neither saved value is used, which avoids mixing a given width with an unrelated saved height.
  if (!args.Has("width") && !args.Has("height")) {
    options.width = GameOptions::kWindowSizes[GameOptions::windowSize].width;
    options.height = GameOptions::kWindowSizes[GameOptions::windowSize].height;
  }
  if (!args.Has("no-vsync")) options.vsync = GameOptions::vsync;
  return engine::WindowLoop::Run(options, [] { UILoading::LoadScene(SceneLoadingManage::Main, LoadingType::Enter); });
}

int RunStartupBench(const engine::CommandLine& args) {
  StartGame();
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  options.vsync = false;
  if (options.frames <= 0) options.frames = 2000;  // a safety net: the clock quits much earlier
  engine::Ref<StartupClock> clock;
  const int code = engine::WindowLoop::Run(options, [&clock] {
    engine::GameObject& go = engine::GameObject::Create("StartupClock");
    // The clock is created before the main scene is loaded and has to survive that change of scene
    // to see the menu arrive.
    engine::DontDestroyOnLoad(go);
    clock = engine::Ref<StartupClock>(&go.AddComponent<StartupClock>());
    UILoading::LoadScene(SceneLoadingManage::Main, LoadingType::Enter);
  });
  if (code != 0) return code;
  const StartupClock* c = clock.get();
  // Also catches a run that used up its frame limit before the menu appeared: the loop then ends
  // normally with code 0, but the time is still -1.
  if (!c || c->mainMenuMs < 0.0) {
    std::fputs("vantor-drive: the main menu never showed\n", stderr);
    return 1;
  }
  std::printf("{\"to_first_frame_ms\": %.1f, \"to_main_menu_ms\": %.1f}\n", c->firstFrameMs, c->mainMenuMs);
  return 0;
}

int RunMenuBench(const engine::CommandLine& args) {
  engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  if (!args.Has("width")) options.width = 1280;
  if (!args.Has("height")) options.height = 720;
  options.vsync = false;
  options.fps = 0;
  if (options.frames <= 0) options.frames = 600;
  // 600 frames give 150 per framing; 3 frames would give 0, so the floor of 1 keeps the tour from
  // dividing by zero.
  const int perFraming = options.frames / 4 > 0 ? options.frames / 4 : 1;
  const int code = engine::WindowLoop::Run(options, [perFraming] {
    // The scene is loaded at once and the tour created after it, so the load cannot remove the
    // tour and no DontDestroyOnLoad is needed.
    engine::SceneManager::LoadSceneNow(SceneLoadingManage::Main);
    engine::GameObject::Create("MenuBenchTour").AddComponent<MenuBenchTour>().framesPerFraming = perFraming;
  });
  if (code != 0) return code;
  const engine::FrameStatsSummary s = engine::WindowLoop::summary();
  // The readable summary goes to stderr, which leaves stdout with just the JSON line for a calling
  // tool to parse.
  std::fprintf(stderr, "%s\n", s.ToString().c_str());
  std::printf("{\"scene\": \"Main\", \"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p95_ms\": %.2f, "
              "\"draw_calls\": %d, \"ui_draw_calls\": %d}\n",
              options.width, options.height, s.frames, s.medianMs, s.p95Ms, s.maxDrawCalls, s.maxUiDrawCalls);
  return 0;
}

namespace {
const engine::ProgramModeRegistration g_startup("bench-startup",
                                                "time from launch to the first frame and to the main menu (JSON)",
                                                &RunStartupBench, 39);
}  // namespace

}  // namespace vantor_app
