#pragma once
// What one rendered frame cost, and a recorder that summarises many frames (benchmarks,
// the F3 overlay).
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct FrameStats {
  int drawCalls = 0;         // every draw the backend issued (or would issue: null backend)
  int shadowDrawCalls = 0;   // part of drawCalls: the sun's shadow pass
  int uiDrawCalls = 0;       // part of drawCalls: the interface's canvas batches
  int triangles = 0;         // triangles drawn, all passes
  int visibleTriangles = 0;  // part of triangles: the scene's meshes seen by the cameras
                             // (no shadow pass, depth pre-pass, sky or interface)
  int vertices = 0;
  int visibleRenderers = 0;  // renderers seen by at least one camera
  int culledRenderers = 0;   // enabled renderers no camera saw
  int cameras = 0;
  int batches = 0;           // static batches drawn
  int uploads = 0;           // meshes and textures sent to the GPU this frame
  double renderMs = 0.0;     // CPU time inside Render (including the GPU wait when timing is synced)
  double presentMs = 0.0;    // CPU time showing the frame in the window (blit and buffer swap)
  double frameMs = 0.0;      // wall time since the previous frame's end (window loop)
};

struct FrameStatsSummary {
  int frames = 0;
  double medianMs = 0, p95Ms = 0, maxMs = 0, meanMs = 0;  // of frameMs (renderMs when no frame time)
  double medianRenderMs = 0, p95RenderMs = 0;
  double meanDrawCalls = 0;
  int maxDrawCalls = 0;
  int maxUiDrawCalls = 0;
  double meanTriangles = 0;
  int maxTriangles = 0;
  int medianVisibleTriangles = 0;
  // One line: "frames 300  median 12.1 ms  p95 15.0 ms  draw calls 84 (max 97)  triangles 41k".
  std::string ToString() const;
};

class FrameStatsRecorder {
 public:
  void Add(const FrameStats& stats) { frames_.push_back(stats); }
  void Clear() { frames_.clear(); }
  std::size_t size() const { return frames_.size(); }
  const std::vector<FrameStats>& frames() const { return frames_; }
  FrameStatsSummary Summarise() const;

 private:
  std::vector<FrameStats> frames_;
};

}  // namespace engine
