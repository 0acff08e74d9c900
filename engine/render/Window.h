#pragma once
// The game window with its GL 3.3 core context (SDL2). Sizes are in drawable pixels.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Vantor Drive";
  int width = 1280, height = 720;  // pixels
  bool fullscreen = false;         // desktop full screen
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;             // tests: a window that is never shown
  int msaaSamples = 0;             // 0, 2, 4, 8; the renderer does MSAA in its own buffers
};

class Window {
 public:
  // Opens the window and makes its context current; nullptr (and a log line saying why)
  // when there is no display or no GL 3.3 core.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  // Whether a display can be opened at all (tests skip when not).
  static bool DisplayAvailable();
  ~Window();

  int width() const;   // drawable pixels
  int height() const;
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  bool vsync() const { return vsync_; }
  void SetVSync(bool on);
  void SetTitle(const std::string& title);
  void Resize(int width, int height);
  // Refresh rate of the display the window is on (Hz; 60 when unknown).
  int displayRefreshRate() const;
  void SwapBuffers();
  SDL_Window* sdl() const { return window_; }

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = true;
};

}  // namespace engine
