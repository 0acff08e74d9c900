#pragma once
// One hidden window with a GL renderer, opened once for a whole test suite (a window per
// test would be slow): Open in SetUpTestSuite, Close in TearDownTestSuite. ready() is false
// without a display or without GL 3.3, and the suite's tests skip.
#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace vtest {

class SharedGlWindow {
 public:
  void Open(int width, int height) {
    if (!engine::Window::DisplayAvailable()) return;
    engine::WindowSettings s;
    s.width = width;
    s.height = height;
    s.hidden = true;
    s.vsync = false;
    window_ = engine::Window::Open(s);
    if (window_) renderer_ = engine::RenderSystem::CreateGL(*window_);
  }
  void Close() {
    renderer_.reset();  // its GL objects go while the context still exists
    window_.reset();
  }
  bool ready() const { return window_ && renderer_; }
  engine::RenderSystem& renderer() const { return *renderer_; }
  const std::shared_ptr<engine::RenderSystem>& system() const { return renderer_; }

 private:
  std::unique_ptr<engine::Window> window_;
  std::shared_ptr<engine::RenderSystem> renderer_;
};

}  // namespace vtest
