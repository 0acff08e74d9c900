/*
 * Opens a window, builds the GL renderer on it and drives the App frame by frame, either in real
 * time or through a script the caller passes in. Command-line options are registered as static
 * objects and later read into a WindowLoopOptions, which RunWindow applies in a fixed order:
 * window, renderer, settings, systems, setup, frames, screenshot, summary, teardown. Both modes
 * share PumpEvents, which feeds SDL events to the input and acts on the loop's own keys. The
 * running window and renderer are published through file-level pointers, which hold one run at a
 * time.
 */
#include "engine/render/WindowLoop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/Debug.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/prefs/SaveDatabase.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

// The names and number ranges are written a second time in FromCommandLine, so a change here needs
// the same change there (width, for example, is 64 to 16384 in both).
ValueOptionRegistration g_fps{"fps", "N  frame rate cap in the window (0: the display's rate)", WindowOption(WholeNumber(0, 1000))};
ValueOptionRegistration g_width{"width", "PX  window width in pixels (1280)", WindowOption(WholeNumber(64, 16384))};
ValueOptionRegistration g_height{"height", "PX  window height in pixels (720)", WindowOption(WholeNumber(64, 16384))};
ValueOptionRegistration g_msaa{"msaa", "N  anti-aliasing samples: 0, 2, 4 or 8 (fewer when the driver offers fewer)",
                               WindowOption(WholeNumber(0, 16))};
ValueOptionRegistration g_smoothing{"edge-smoothing", "on|off  the edge smoothing pass on frames without multisampling (on)",
                                    WindowOption(OneOf({"on", "off"}))};
ValueOptionRegistration g_screenshot{"screenshot", "FILE  write a PNG of the last frame to this file and exit",
                                     WindowOption()};
ValueOptionRegistration g_frames{"frames", "N  number of frames to run before exiting",
                                 WindowOption(WholeNumber(0, 100000000))};
ValueOptionRegistration g_renderScale{"render-scale",
                                      "PCT  draw the 3D scene at PCT % of the window's size, scaled up (25..100)",
                                      WindowOption(WholeNumber(25, 100))};
FlagRegistration g_fullscreen{"fullscreen", "start in full screen", WindowOption()};
FlagRegistration g_noVsync{"no-vsync", "do not wait for the display's refresh", WindowOption()};
FlagRegistration g_frameStats{"frame-stats", "print frame-time statistics at the end", WindowOption()};
FlagRegistration g_overlay{"overlay", "show the frame-time and physics overlay (F3)", WindowOption()};

// Taken at static initialisation, the earliest point of the program's own code: the
// start-up time logged with the first frame is counted from here.
const Clock::time_point g_programStart = Clock::now();

// Not owned: RunWindow points these at its own locals before setup and clears them before the
// renderer is released.
Window* g_window = nullptr;
RenderSystem* g_renderer = nullptr;
FrameStatsSummary g_summary;

int IntOption(const CommandLine& args, const char* name, int fallback, int min, int max) {
  if (!args.Has(name)) return fallback;
  auto v = args.IntValue(name);
  // min and max are ints, so a value that passes this check survives the cast below unchanged.
  if (!v || *v < min || *v > max) {
    Debug::LogWarning(std::string("WindowLoop: --") + name + " needs a number from " + std::to_string(min) + " to " +
                      std::to_string(max) + "; using " + std::to_string(fallback));
    return fallback;
  }
  return static_cast<int>(*v);
}

// Where F12 puts its pictures: $XDG_PICTURES_DIR, else ~/Pictures when there is one, else
// the folder of the save (never the working folder, which may be the source tree).
std::filesystem::path ScreenshotFolder() {
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a variable naming a folder that
  // is missing or unreadable falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg && std::filesystem::is_directory(xdg, ec)) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    const auto pictures = std::filesystem::path(home) / "Pictures";
    if (std::filesystem::is_directory(pictures, ec)) return pictures;
  }
  const auto save = SaveDatabase::Path();
  return save.empty() ? SaveDatabase::DefaultFolder() : save.parent_path();
}

// A free file name "vantor-drive-NNN.png" in the screenshot folder.
std::string NextScreenshotName() {
  const auto folder = ScreenshotFolder();
  // Searches from 1 each time, so gaps are filled: with 001 and 003 present the next name is 002.
  // Once all of 1 to 9999 are taken, the unnumbered name is returned without a check.
  for (int i = 1; i < 10000; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "vantor-drive-%03d.png", i);
    if (!std::filesystem::exists(folder / name)) return (folder / name).string();
  }
  return (folder / "vantor-drive.png").string();
}

// Window, focus and input events of one frame; the loop's own keys.
void PumpEvents(Window& window, SdlInputBackend& input, RenderSystem& renderer) {
  // The input gets the size before the first event and again at each resize, so events queued
  // behind a resize are handled with the new size.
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
    // Key repeats are left out, or holding F11 would keep switching the window mode. There is no
    // continue here, so these keys and their repeats still reach the input below.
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
  // The fallback lies outside the accepted range on purpose: -1 means "not asked for", and
  // RunWindow overrides the device's sample count only from 0 up. The 0 for render-scale works the
  // same way: 10 is below 25, so it logs a warning and leaves the scale alone.
  o.msaa = IntOption(args, "msaa", -1, 0, 16);
  if (auto smoothing = args.Value("edge-smoothing")) o.edgeSmoothing = *smoothing != "off";
  o.frames = IntOption(args, "frames", 0, 0, 100000000);
  o.renderScalePercent = IntOption(args, "render-scale", 0, 25, 100);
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
  // During a run the figures come live from the recorder; afterwards from the copy RunWindow saved
  // before releasing it.
  return g_renderer ? g_renderer->recorder().Summarise() : g_summary;
}

namespace {
// The frames of the real-time loop, until the window closes, App::Quit or the frame count.
void RunRealTime(const WindowLoopOptions& o, Window& window, SdlInputBackend& input, RenderSystem& renderer) {
  // Without a cap the loop runs at the display's rate: vsync paces it, or, when the driver
  // cannot sync, a cap at the display's refresh rate.
  int rate = o.fps;
  // Applies only when vsync was wanted but the window did not get it. With --no-vsync and no --fps
  // the rate stays 0 and nothing holds the loop back.
  if (rate == 0 && o.vsync && !window.vsync()) rate = window.displayRefreshRate();
  const double cap = rate > 0 ? 1.0 / rate : 0.0;
  auto last = Clock::now();
  int frame = 0;
  while (!App::QuitRequested() && (o.frames == 0 || frame < o.frames)) {
    auto start = Clock::now();
    double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    // On the first frame last was taken only an instant before start, so the measured step would
    // be close to zero; a nominal 1/60 s stands in. A fixed step, when set, overrides both.
    if (frame == 0 || dt <= 0.0) dt = 1.0 / 60.0;
    if (o.fixedFrameSeconds > 0.f) dt = o.fixedFrameSeconds;
    PumpEvents(window, input, renderer);
    App::RunFrame(static_cast<float>(dt));
    if (++frame == 1) {
      const double seconds = std::chrono::duration<double>(Clock::now() - g_programStart).count();
      char line[96];
      std::snprintf(line, sizeof line, "WindowLoop: first frame shown %.3f s after start-up", seconds);
      Debug::Log(line);
    }
    // The deadline counts from the frame's start, so the work is part of it: at a cap of 100 a
    // frame has 10 ms, and 4 ms of work leaves 6 ms of sleep. A frame that took 15 ms does not
    // sleep, and the next deadline counts from its own start, so lost time is not caught up.
    if (cap > 0.0) std::this_thread::sleep_until(start + std::chrono::duration<double>(cap));
    // Measured after the sleep, so the reported time includes the wait for the cap.
    renderer.ReportFrameTime(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
}

int RunWindow(const WindowLoopOptions& o, const std::function<void()>& setup, const std::function<int()>& scripted) {
  // An explicit --fps turns vsync off, leaving the cap in RunRealTime as the only pacing.
  WindowSettings ws{o.title, o.width, o.height, o.fullscreen, o.vsync && o.fps == 0, true, o.hidden, 0};
  auto window = Window::Open(ws);
  if (!window) return 1;
  DeviceInfo::SetScreenSize(window->width(), window->height());
  auto renderer = RenderSystem::CreateGL(*window);
  if (!renderer) return 1;
  // A sample count asked for wins over the device's default and the game's quality level.
  if (o.msaa >= 0) DeviceInfo::OverrideAntiAliasing(o.msaa);
  DeviceInfo::SetEdgeSmoothing(o.edgeSmoothing);
  if (o.renderScalePercent > 0) {
    RenderSettings::renderScale = static_cast<float>(o.renderScalePercent) / 100.f;
    Debug::Log("WindowLoop: the 3D scene draws at " + std::to_string(o.renderScalePercent) + " % (--render-scale)");
  }
  // An input system the App already has is kept; a second one is not added.
  if (!App::GetSystem<InputSystem>()) App::AddSystem(std::make_shared<InputSystem>());
  App::AddSystem(renderer);
  renderer->SetRecording(true);
  renderer->SetOverlayVisible(o.overlay);
  SdlInputBackend input;
  // Published before setup runs, so that setup can already use WindowLoop::window() and
  // renderer().
  g_window = window.get();
  g_renderer = renderer.get();
  if (setup) setup();
  int code = 0;
  if (scripted) {
    // The pump refers to locals of this function, so it must be taken out again before they go
    // away.
    App::SetFramePump([&] { PumpEvents(*window, input, *renderer); });
    code = scripted();
    App::SetFramePump(nullptr);
  } else {
    RunRealTime(o, *window, input, *renderer);
  }
  // Taken while the renderer still exists; with no path given this counts as success.
  const bool shot = o.screenshotPath.empty() || renderer->Screenshot(o.screenshotPath);
  if (!shot) std::fprintf(stderr, "WindowLoop: the screenshot %s could not be written\n", o.screenshotPath.c_str());
  g_summary = renderer->recorder().Summarise();
  if (o.printStats) std::printf("%s\n", g_summary.ToString().c_str());
  g_window = nullptr;
  g_renderer = nullptr;
  // The App lets go of the renderer first, then the loop drops its own reference. The window, a
  // local of this function, is still open at that point.
  App::RemoveSystem(renderer.get());
  renderer.reset();
  // A failed screenshot turns only a 0 into 1: a script that returned 3 still exits with 3.
  if (!shot && code == 0) code = 1;
  return code;
}
}  // namespace

// The nullptr becomes an empty std::function, which tests false in RunWindow and so selects the
// real-time loop.
int WindowLoop::Run(const WindowLoopOptions& o, const std::function<void()>& setup) { return RunWindow(o, setup, nullptr); }

int WindowLoop::RunScripted(const WindowLoopOptions& o, const std::function<void()>& setup,
                            const std::function<int()>& scripted) {
  return RunWindow(o, setup, scripted);
}

}  // namespace engine
