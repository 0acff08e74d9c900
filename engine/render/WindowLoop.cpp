#include "engine/render/WindowLoop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/Debug.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

ValueOptionRegistration g_fps{"fps", "frame rate cap in the window (0: the display's rate)"};
ValueOptionRegistration g_width{"width", "window width in pixels (1280)"};
ValueOptionRegistration g_height{"height", "window height in pixels (720)"};
ValueOptionRegistration g_msaa{"msaa", "anti-aliasing samples: 0, 2, 4 or 8 (fewer when the driver offers fewer)"};
ValueOptionRegistration g_smoothing{"edge-smoothing", "on|off  the edge smoothing pass on frames without multisampling (on)"};
ValueOptionRegistration g_screenshot{"screenshot", "write a PNG of the last frame to this file and exit"};
ValueOptionRegistration g_frames{"frames", "number of frames to run before exiting"};

Window* g_window = nullptr;
RenderSystem* g_renderer = nullptr;
FrameStatsSummary g_summary;

int IntOption(const CommandLine& args, const char* name, int fallback, int min, int max) {
  if (!args.Has(name)) return fallback;
  auto v = args.IntValue(name);
  if (!v || *v < min || *v > max) {
    Debug::LogWarning(std::string("WindowLoop: --") + name + " needs a number from " + std::to_string(min) + " to " +
                      std::to_string(max) + "; using " + std::to_string(fallback));
    return fallback;
  }
  return static_cast<int>(*v);
}

// A free file name "screenshot-NNN.png" in the working folder.
std::string NextScreenshotName() {
  for (int i = 1; i < 10000; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", i);
    if (!std::filesystem::exists(name)) return name;
  }
  return "screenshot.png";
}

// Window, focus and input events of one frame; the loop's own keys.
void PumpEvents(Window& window, SdlInputBackend& input, RenderSystem& renderer) {
  input.SetWindowSize(window.width(), window.height());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      App::Quit();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: App::Quit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          DeviceInfo::SetScreenSize(window.width(), window.height());
          input.SetWindowSize(window.width(), window.height());
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: App::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: App::SetFocus(false); break;
        default: break;
      }
      continue;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      if (e.key.keysym.sym == SDLK_F11) window.ToggleFullscreen();
      if (e.key.keysym.sym == SDLK_F12) renderer.Screenshot(NextScreenshotName());
      if (e.key.keysym.sym == SDLK_F3) renderer.ToggleOverlay();
    }
    input.HandleEvent(e);
  }
  input.EndOfEvents();
}
}  // namespace

WindowLoopOptions WindowLoopOptions::FromCommandLine(const CommandLine& args) {
  WindowLoopOptions o;
  o.width = IntOption(args, "width", o.width, 64, 16384);
  o.height = IntOption(args, "height", o.height, 64, 16384);
  o.fps = IntOption(args, "fps", 0, 0, 1000);
  o.msaa = IntOption(args, "msaa", -1, 0, 16);
  if (auto smoothing = args.Value("edge-smoothing")) {
    if (*smoothing == "on" || *smoothing == "off") {
      o.edgeSmoothing = *smoothing == "on";
    } else {
      Debug::LogWarning("WindowLoop: --edge-smoothing takes on or off; keeping it on");
    }
  }
  o.frames = IntOption(args, "frames", 0, 0, 100000000);
  o.fullscreen = args.Has("fullscreen");
  o.vsync = !args.Has("no-vsync");
  o.printStats = args.Has("frame-stats");
  o.overlay = args.Has("overlay");
  if (auto path = args.Value("screenshot")) {
    o.screenshotPath = *path;
    if (o.frames == 0) o.frames = 3;  // enough for uploads and a settled first frame
  }
  return o;
}

Window* WindowLoop::window() { return g_window; }
RenderSystem* WindowLoop::renderer() { return g_renderer; }
FrameStatsSummary WindowLoop::summary() {
  return g_renderer ? g_renderer->recorder().Summarise() : g_summary;
}

int WindowLoop::Run(const WindowLoopOptions& o, const std::function<void()>& setup) {
  WindowSettings ws{o.title, o.width, o.height, o.fullscreen, o.vsync && o.fps == 0, true, o.hidden, 0};
  auto window = Window::Open(ws);
  if (!window) return 1;
  DeviceInfo::SetScreenSize(window->width(), window->height());
  auto renderer = RenderSystem::CreateGL(*window);
  if (!renderer) return 1;
  // A sample count asked for wins over the device's default and the game's quality level.
  if (o.msaa >= 0) DeviceInfo::OverrideAntiAliasing(o.msaa);
  DeviceInfo::SetEdgeSmoothing(o.edgeSmoothing);
  if (!App::GetSystem<InputSystem>()) App::AddSystem(std::make_shared<InputSystem>());
  App::AddSystem(renderer);
  renderer->SetRecording(true);
  renderer->SetOverlayVisible(o.overlay);
  SdlInputBackend input;
  g_window = window.get();
  g_renderer = renderer.get();
  if (setup) setup();

  // Without a cap the loop runs at the display's rate: vsync paces it, or, when the driver
  // cannot sync, a cap at the display's refresh rate.
  int rate = o.fps;
  if (rate == 0 && o.vsync && !window->vsync()) rate = window->displayRefreshRate();
  const double cap = rate > 0 ? 1.0 / rate : 0.0;
  auto last = Clock::now();
  int frame = 0;
  while (!App::QuitRequested() && (o.frames == 0 || frame < o.frames)) {
    auto start = Clock::now();
    double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    if (frame == 0 || dt <= 0.0) dt = 1.0 / 60.0;
    if (o.fixedFrameSeconds > 0.f) dt = o.fixedFrameSeconds;
    PumpEvents(*window, input, *renderer);
    App::RunFrame(static_cast<float>(dt));
    ++frame;
    if (cap > 0.0) std::this_thread::sleep_until(start + std::chrono::duration<double>(cap));
    renderer->ReportFrameTime(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  if (!o.screenshotPath.empty()) renderer->Screenshot(o.screenshotPath);
  g_summary = renderer->recorder().Summarise();
  if (o.printStats) std::printf("%s\n", g_summary.ToString().c_str());
  g_window = nullptr;
  g_renderer = nullptr;
  App::RemoveSystem(renderer.get());
  renderer.reset();
  return 0;
}

}  // namespace engine
