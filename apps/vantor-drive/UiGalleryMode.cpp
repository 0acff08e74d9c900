// --ui-gallery: the page of every widget kind in a window (the window loop's options work:
// --width, --height, --screenshot FILE --frames N, --fullscreen). With --bench-frames it
// runs N frames (600 unless --frames says) at 1280 x 720 without vsync and prints one JSON
// line of frame times and draw calls. With --headless it builds the page without a window
// and runs --script FILE on it (tap-widget, print widget, ...).
#include <cstdio>

#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/UIGallery.h"
#include "engine/ui/UISystem.h"

namespace {
using namespace engine;

// The statistics restart after a short warm-up (sprite sheet, glyphs and uploads).
class BenchWarmUp final : public Behaviour {
 public:
  int frames = 30;
  void Update() override {
    if (--frames > 0) return;
    if (auto* r = RenderSystem::Instance()) r->recorder().Clear();
    SetEnabled(false);
  }
};

int RunHeadless(const CommandLine& args) {
  UISystem::Ensure();
  UIGallery::Build();
  ScriptRunner runner;
  App::RunFrames(1, runner.frameSeconds());
  if (!args.Has("script")) {
    std::puts("vantor-drive: the gallery without a window needs --script FILE");
    return 2;
  }
  const bool ok = runner.RunFile(*args.Value("script"));
  if (args.Has("json")) std::printf("%s\n", runner.Printed().dump().c_str());
  else std::fputs(runner.PrintedText().c_str(), stdout);
  if (ok) return 0;
  std::fprintf(stderr, "vantor-drive: script error: %s\n", runner.Error().c_str());
  return 1;
}

int RunGallery(const CommandLine& args) {
  if (args.Has("headless")) return RunHeadless(args);
  WindowLoopOptions o = WindowLoopOptions::FromCommandLine(args);
  o.title = "Vantor Drive - widget gallery";
  const bool bench = args.Has("bench-frames");
  if (bench) {
    if (!args.Has("width")) o.width = 1280;
    if (!args.Has("height")) o.height = 720;
    o.vsync = false;
    o.fps = 0;
    if (o.frames <= 0) o.frames = 600;
  }
  const int code = WindowLoop::Run(o, [bench] {
    UISystem::Ensure();
    GameObject& page = UIGallery::Build();
    if (bench) page.AddComponent<BenchWarmUp>();
  });
  if (code != 0 || !bench) return code;
  const FrameStatsSummary s = WindowLoop::summary();
  std::fprintf(stderr, "%s\n", s.ToString().c_str());
  std::printf("{\"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p95_ms\": %.2f, \"draw_calls\": %d, "
              "\"ui_draw_calls\": %d}\n",
              o.width, o.height, s.frames, s.medianMs, s.p95Ms, s.maxDrawCalls, s.maxUiDrawCalls);
  return 0;
}

const ProgramModeRegistration g_mode("ui-gallery",
                                     "the widget gallery in a window (--bench-frames: frame times; --headless --script FILE)",
                                     &RunGallery, 30);
}  // namespace
