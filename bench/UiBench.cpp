// The interface's costs on this machine: the UI system's CPU time per frame for a screen of
// 300 widgets (half labels) standing still, all moving, with one label and with every label
// changing its text each frame; the sprite sheet's start-up, drawn and from the cache; and
// the gallery page's draw calls. With a display (xvfb-run) also the GL frame of the 300
// widgets at 1280 x 720. Prints one table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGallery.h"
#include "engine/ui/UISystem.h"
#include "support/Stopwatch.h"

using namespace engine;

namespace {
// Measures the interface in three ways: the UI system's own timers for a 300-widget page, the
// sprite sheet's load time drawn and cached, and recorded draw calls and frame times for whole
// pages. Start gives a row group a new app with either a null or a GL renderer. Build300 or the
// gallery then fills it, and a few frames pass before anything is measured. The rows that need no
// window come first, so they are printed even without a display.
constexpr int kFrames = 300;

// Plain pointers into the current scene, valid until the next App::Shutdown. The page is the
// parent of all the cells, so moving it moves all 300 widgets.
struct Screen {
  GameObject* root = nullptr;
  GameObject* page = nullptr;
  std::vector<Label*> labels;
};

// 150 tinted sprites (a third of them sliced) each with a label: a full screen's worth.
Screen Build300() {
  Screen s;
  s.root = &UIFactory::Root("UIRoot");
  s.page = &UIFactory::Group(s.root->transform(), "Page");
  // Fifteen cells to a row make ten rows, with x from -390 to 338 and y from 210 down to -186.
  for (int i = 0; i < 150; ++i) {
    const vec2 at(-390.f + (i % 15) * 52.f, 210.f - (i / 15) * 44.f);
    Sprite& sprite = i % 3 == 0 ? UIFactory::Sliced(s.page->transform(), "Cell", "Ui_RoundRect", at, vec2(50.f, 40.f))
                                : UIFactory::Image(s.page->transform(), "Icon", "Ui_Circle", at, vec2(40.f));
    sprite.SetColor(vec4(0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1.f));
    // The label is a child of its sprite, so it follows the cell and needs no position of its own.
    s.labels.push_back(&UIFactory::Text(sprite.transform(), "Label", "Item " + std::to_string(i), vec2(0.f), 12.f));
  }
  return s;
}

// The UI system's own time per frame (input and layout, then vertices and batches), in µs.
struct Cost {
  double medianUs = 0.0, p95Us = 0.0;
  // Taken from the last measured frame, unlike the times above, which are statistics over the run.
  int batches = 0, refreshed = 0;
};
Cost Measure(const std::function<void(int)>& perFrame) {
  std::vector<double> us;
  UISystem& ui = *UISystem::Instance();
  Cost c;
  for (int f = 0; f < kFrames; ++f) {
    if (perFrame) perFrame(f);
    App::RunFrame(1.f / 60.f);
    // These are the UI system's own timers in milliseconds, turned into microseconds, so the
    // renderer's share of the frame stays out.
    us.push_back((ui.lastStats().inputMs + ui.lastStats().cpuMs) * 1000.0);
    c.batches = ui.lastStats().batches;
    c.refreshed = ui.lastStats().refreshedWidgets;
  }
  std::sort(us.begin(), us.end());
  // With 300 sorted samples the median is the entry at index 150 and the 95th percentile the one
  // at 285.
  c.medianUs = us[us.size() / 2];
  c.p95Us = us[us.size() * 95 / 100];
  return c;
}

void Start(bool gl, Window* window) {
  App::Shutdown();
  Time::Reset();
  DeviceInfo::SetScreenSize(1280, 720);
  // The window is dereferenced for GL alone, so callers that want the null renderer may pass a
  // null pointer.
  std::shared_ptr<RenderSystem> renderer = gl ? RenderSystem::CreateGL(*window) : RenderSystem::CreateNull();
  if (gl) renderer->SetSyncTiming(true);
  App::AddSystem(renderer);
  UISystem::Ensure();
}

void Row(const char* name, const Cost& c, const char* note) {
  std::printf("| %-44s | %8.1f | %8.1f | %7d | %9d | %s |\n", name, c.medianUs, c.p95Us, c.batches, c.refreshed, note);
}

void CpuRows() {
  Start(false, nullptr);
  Screen s = Build300();
  App::RunFrames(5);
  Row("300 widgets (150 labels), nothing changes", Measure(nullptr), "cached vertices");
  Row("300 widgets, all moving (parent animated)",
      Measure([&](int f) { s.page->transform().SetLocalPosition(vec3(std::sin(f * 0.05f) * 20.f, 0.f, 0.f)); }),
      "every vertex moved");
  Row("300 widgets, one label's text every frame",
      Measure([&](int f) { s.labels[7]->SetText(std::to_string(100 + f % 500) + " km/h"); }), "one layout");
  Row("300 widgets, all 150 labels' texts every frame", Measure([&](int f) {
        // A label's number grows by 7 from one frame to the next, so no label keeps its text.
        for (size_t i = 0; i < s.labels.size(); ++i) s.labels[i]->SetText(std::to_string(f * 7 + static_cast<int>(i)));
      }),
      "150 layouts");
  App::Shutdown();
}

void AtlasRows() {
  const auto cache = std::filesystem::temp_directory_path() / "vantor-uibench-cache";
  SpriteAtlas& atlas = SpriteAtlas::Shared();
  atlas.SetCacheFolder(cache);
  for (float scale : {1.5f, 2.25f}) {
    // Emptying the folder and resetting the atlas forces Prepare to draw the sheet. Without both,
    // the first figure would be a cached load.
    std::filesystem::remove_all(cache);
    atlas.Reset();
    atlas.Prepare(scale, true);
    // Copied by value, because the cached runs below replace the atlas's last report.
    const SpriteAtlas::LoadReport cold = atlas.lastLoad();
    // Reset drops the loaded sheet but leaves the folder alone, so these five runs load what the
    // drawn run stored.
    vbench::Timing warm = vbench::TimeRuns(5, [&] { atlas.Reset(); }, [&] { atlas.Prepare(scale, true); });
    std::printf("| sprite sheet at %.2f px/unit (%d sprites, %dx%d) | drawn %.1f ms | cached %.1f ms (median of 5) |\n", scale,
                cold.sprites, cold.width, cold.height, cold.ms, warm.medianUs / 1000.0);
  }
  std::filesystem::remove_all(cache);
  atlas.Reset();
}

void GalleryRow(bool gl, Window* window) {
  Start(gl, window);
  UIGallery::Build();
  App::RunFrames(10);
  RenderSystem& r = *RenderSystem::Instance();
  r.recorder().Clear();
  r.SetRecording(true);
  App::RunFrames(60);
  // The interface figure is the highest of the 60 recorded frames, while the total is their mean.
  const FrameStatsSummary s = r.recorder().Summarise();
  std::printf("| gallery page (%s) | %d interface draw calls | %.0f draw calls in all | frame %.2f ms median |\n",
              gl ? "GL, 1280x720, synced" : "null renderer", s.maxUiDrawCalls, s.meanDrawCalls, s.medianRenderMs);
  App::Shutdown();
}

void GlRow(Window& window) {
  Start(true, &window);
  Screen s = Build300();
  App::RunFrames(10);
  RenderSystem& r = *RenderSystem::Instance();
  r.recorder().Clear();
  r.SetRecording(true);
  // Recording is on while Measure steps its 300 frames, so the UI time and the render times
  // describe the same frames.
  Cost moving = Measure([&](int f) { s.page->transform().SetLocalPosition(vec3(std::sin(f * 0.05f) * 20.f, 0.f, 0.f)); });
  const FrameStatsSummary sum = r.recorder().Summarise();
  std::printf("| 300 widgets moving, GL 1280x720 synced | UI CPU %.1f us | render %.2f ms median, %.2f p95 | %d draw calls |\n",
              moving.medianUs, sum.medianRenderMs, sum.p95RenderMs, sum.maxUiDrawCalls);
  App::Shutdown();
}
}  // namespace

int main() {
  Debug::SetEchoToStderr(false);
  std::printf("| interface, %d frames                          | median us | p95 us | batches | refreshed | |\n", kFrames);
  std::printf("|---|---|---|---|---|---|\n");
  CpuRows();
  std::printf("\n");
  AtlasRows();
  GalleryRow(false, nullptr);
  if (!Window::DisplayAvailable()) {
    std::printf("| no display: GL rows skipped (run under xvfb-run) |\n");
    return 0;
  }
  // One window serves both GL rows, and each of them creates its own renderer on it.
  if (auto window = Window::Open({"bench", 1280, 720, false, false, false, true, 0})) {
    GalleryRow(true, window.get());
    GlRow(*window);
  }
  return 0;
}
