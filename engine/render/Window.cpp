/*
 * Wraps an SDL window and its OpenGL context in one owning object. Open starts SDL's video part if
 * needed, requests the context's properties, then creates the window, the context and the sync
 * mode in that order, as each needs the one before. The setters talk to SDL directly and store
 * what took effect, so the getters for full screen and vsync report the actual state.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {
namespace {
bool InitVideo() {
  // Later calls stop here, so video, controllers and sensors are not started again.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("Window: no display (") + SDL_GetError() +
                    "); run under a virtual one (xvfb-run -a -s \"-screen 0 1280x720x24\" ...) or use --headless");
    return false;
  }
  // The results are not checked: a machine without controller or sensor support can still open its
  // window.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  return true;
}
}  // namespace

// Leaves the video subsystem running when it succeeds, so a later Open reuses it.
bool Window::DisplayAvailable() {
  if (!InitVideo()) return false;
  return SDL_GetNumVideoDisplays() > 0;
}

std::unique_ptr<Window> Window::Open(const WindowSettings& s) {
  if (!InitVideo()) return nullptr;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own buffers
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | (s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Owned from the start: on an early return the destructor frees just the parts that were made.
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(s.width, 64),
                                std::max(s.height, 64), flags);
  if (!w->window_) {
    Debug::LogError(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Debug::LogError(std::string("Window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  w->fullscreen_ = s.fullscreen;
  // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
  w->SetVSync(s.vsync);
  return w;
}

Window::~Window() {
  // The context goes first, while the window it was made for still exists.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("Window: full screen change refused (") + SDL_GetError() + ")");
    return;
  }
  // Reached only on success, so ToggleFullscreen still flips from the real state after a refusal.
  fullscreen_ = on;
}

void Window::SetVSync(bool on) {
  // Adaptive sync first (late frames tear instead of waiting a whole refresh), then plain.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) {
    vsync_ = true;
    return;
  }
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
    Debug::Log(std::string("Window: swap interval not changed (") + SDL_GetError() + "); frames are not synced");
  }
  // Read back rather than copied from on, since the driver may have refused the change.
  vsync_ = SDL_GL_GetSwapInterval() != 0;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::Resize(int width, int height) { SDL_SetWindowSize(window_, std::max(width, 64), std::max(height, 64)); }

int Window::displayRefreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  // SDL reports a rate of 0 when it is unspecified; that case and both failed queries fall through
  // to 60.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

// With vsync on, this call may wait for the display's next refresh.
void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
