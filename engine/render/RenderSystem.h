#pragma once
// Draws every camera's view each frame, after all updates (an EngineSystem).
//
// Two backends share one front end (culling, visibility callbacks, sorting, batching,
// statistics):
//   null    no GL: cameras cull, visibility callbacks fire, draw calls and triangles are
//           counted as the GL backend would issue them; nothing is drawn
//   GL      OpenGL 3.3 core in a Window: lit shading with the sun's shadow map, fog,
//           car paint, skybox, transparent and additive passes, MSAA from
//           DeviceInfo::antiAliasing(), render textures, the interface's canvas, an
//           overlay text layer, PNG screenshots
// Cameras drawing into textures first, then per camera in depth order: clear (sky,
// colour, depth or nothing), opaque queues front to back by material, the sky, transparent
// queues back to front; then the interface's canvas batches, then the overlay text.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameStats.h"

namespace engine {

class Window;
class RenderBackend;
class MeshRenderer;
class Renderer;
class Mesh;
class StatsOverlay;
struct FrameData;

class RenderSystem final : public EngineSystem {
 public:
  // Headless: no window, no GL.
  static std::shared_ptr<RenderSystem> CreateNull();
  // Headless simulation: cameras still decide which renderers are seen, so visibility
  // callbacks come exactly as in a drawn frame, but no draw lists, sorting, shadows, lights,
  // static batches or draw counts are made (lastFrame() holds cameras and visible and culled
  // renderers only).
  static std::shared_ptr<RenderSystem> CreateVisibilityOnly();
  // GL 3.3 core in the window (its context must be current); nullptr and a log line when
  // the context cannot run our shaders.
  static std::shared_ptr<RenderSystem> CreateGL(Window& window);
  ~RenderSystem() override;

  // The render system added to the App (nullptr when none).
  static RenderSystem* Instance();

  void BeginFrame() override;
  void AfterUpdates() override;
  void Render() override;
  void EndFrame() override;

  bool hasGL() const;
  // Made by CreateVisibilityOnly: nothing is drawn, so nothing need be prepared for drawing.
  bool visibilityOnly() const { return visibilityOnly_; }
  const FrameStats& lastFrame() const { return last_; }
  // Every frame's stats go here while recording (benchmarks).
  FrameStatsRecorder& recorder() { return recorder_; }
  void SetRecording(bool on) { recording_ = on; }
  // Waits for the GPU at the end of Render so renderMs is the real cost of the frame.
  void SetSyncTiming(bool on) { syncTiming_ = on; }
  // Frame time measured by the window loop for the frame just finished (ms).
  void ReportFrameTime(double ms);

  // Writes the last rendered frame as a PNG of the window's size. Called during a frame, it
  // writes the frame being drawn once it is complete. False (and a log line) without GL or
  // when the file cannot be written.
  bool Screenshot(const std::string& path);
  // The last rendered frame, RGBA rows from the top; false without GL.
  bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

  // --- the interface ---
  // The canvas batches to draw over this frame's cameras (the interface hands them over
  // after the updates, every frame; they count as uiDrawCalls). The meshes and textures
  // they point to must live until the frame is drawn.
  void SubmitCanvas(std::vector<CanvasBatch> batches) { canvas_ = std::move(batches); }

  // --- overlay text (top left, white on a dark band) ---
  void SetOverlayVisible(bool visible) { overlayVisible_ = visible; }
  bool overlayVisible() const { return overlayVisible_; }
  void ToggleOverlay() { overlayVisible_ = !overlayVisible_; }
  // Lines drawn under the frame statistics; providers are asked every frame.
  void AddOverlayProvider(std::function<std::string()> provider);
  // The overlay's text this frame (statistics first).
  std::string OverlayText() const;

  // The next frame's meshes seen by the main camera, merged into one world-space mesh
  // (positions and normals, one submesh): benchmarks draw it as their reference. Taken
  // once the frame is drawn (nullptr until then).
  void CaptureVisibleGeometry() { captureVisible_ = true; }
  std::shared_ptr<Mesh> TakeCapturedGeometry() { return std::move(captured_); }

  // Merge renderers flagged isStatic automatically on the first frame after they appear.
  bool autoStaticBatching = true;

  struct DrawScratch;

 private:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  // A frame, pass by pass: cameras, culling, sorting, the sun and its shadow casters, point
  // lights and fog, the statistics, then the backend.
  void DrawFrame();
  // The visibility-only frame: which renderers some camera sees, and their callbacks.
  void ResolveVisibilityOnly();
  void BeginCameraPasses(FrameData& frame, FrameStats& stats);
  void CullRenderers(FrameData& frame, FrameStats& stats);
  void PrepareSunAndShadows(FrameData& frame);
  void CountDraws(const FrameData& frame, FrameStats& stats);
  void AddCanvas(FrameData& frame, FrameStats& stats);
  void CaptureVisible(const FrameData& frame);
  void Execute(const FrameData& frame, FrameStats& stats, std::chrono::steady_clock::time_point start);
  // Hands the frame's draw lists back to the scratch for the next frame.
  void RecycleLists(FrameData& frame);
  bool WritePendingScreenshot();

  std::unique_ptr<RenderBackend> backend_;
  FrameStats last_;
  FrameStatsRecorder recorder_;
  bool recording_ = false;
  bool syncTiming_ = false;
  bool overlayVisible_ = false;
  std::vector<std::function<std::string()>> overlayProviders_;
  std::unique_ptr<StatsOverlay> overlay_;
  std::vector<CanvasBatch> canvas_;
  std::string pendingScreenshot_;
  bool inFrame_ = false;
  bool visibilityOnly_ = false;
  bool captureVisible_ = false;
  std::shared_ptr<Mesh> captured_;
  // Scratch lists kept between frames so drawing allocates little.
  std::vector<std::pair<MeshRenderer*, Bounds>> shadowCandidates_;  // with their bounds
  std::vector<Ref<Renderer>> visibilityChanges_;
  std::unique_ptr<DrawScratch> scratch_;
  size_t lastOpaque_ = 0, lastTransparent_ = 0;
};

}  // namespace engine
