#pragma once
// Runs the App in a window in real time: opens the window, adds the GL render system and
// the SDL input, then frames until the window closes (or App::Quit, or a frame count).
//   --fps N          frame rate cap (0 or absent: the display's rate: vsync, or a cap at the
//                    display's refresh rate when the driver cannot sync)
//   --no-vsync       do not wait for the display (with no --fps: as fast as it goes)
//   --fullscreen     start in desktop full screen (F11 toggles)
//   --width, --height  window size in pixels (1280 x 720)
//   --msaa N         anti-aliasing samples (else DeviceInfo::antiAliasing())
//   --edge-smoothing on|off   the post-process on frames without multisampling (on)
//   --screenshot FILE --frames N   render N frames, write a PNG, exit
//   --frame-stats    print the frame statistics summary at the end
//   --overlay        start with the statistics overlay shown
// F11 toggles full screen, F12 writes a numbered PNG screenshot into $XDG_PICTURES_DIR,
// ~/Pictures or the save's folder, F3 toggles the statistics overlay.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/render/FrameStats.h"

namespace engine {

class Window;
class RenderSystem;
class SdlInputBackend;

struct WindowLoopOptions {
  std::string title = "Vantor Drive";
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  int fps = 0;          // 0 = no cap beyond vsync
  int msaa = -1;        // -1 = DeviceInfo::antiAliasing()
  bool edgeSmoothing = true;
  int frames = 0;       // > 0: stop after that many frames
  int renderScalePercent = 0;  // 25..100: the 3D scene's internal resolution; 0: the renderer's choice
  std::string screenshotPath;  // written after the last frame
  bool printStats = false;     // print the frame statistics summary at the end
  bool overlay = false;        // statistics overlay shown from the start (F3 toggles)
  bool hidden = false;
  // > 0: every frame advances the clock by this many seconds, however long it took, so a
  // run is the same every time (screenshot sets); 0: the clock follows the wall clock.
  float fixedFrameSeconds = 0.f;

  // Reads the options above from the command line; errors are logged and skipped.
  static WindowLoopOptions FromCommandLine(const CommandLine& args);
};

class WindowLoop {
 public:
  // Opens the window and runs. setup runs once after the window and renderer exist
  // (load the first scene there). Returns the program's exit code (1 when no window).
  static int Run(const WindowLoopOptions& options, const std::function<void()>& setup);
  // The same with a script in charge instead of the real-time loop: after setup, scripted
  // runs the game through App::RunFrames (a fixed frame step), each frame reading the
  // window's events and drawn, so a window run repeats a headless one exactly. Its return
  // value is the exit code (a screenshot that cannot be written makes it 1).
  static int RunScripted(const WindowLoopOptions& options, const std::function<void()>& setup,
                         const std::function<int()>& scripted);

  // While running: the loop's parts (nullptr otherwise).
  static Window* window();
  static RenderSystem* renderer();
  // Summary of the frames run so far (or of the last run).
  static FrameStatsSummary summary();
};

}  // namespace engine
