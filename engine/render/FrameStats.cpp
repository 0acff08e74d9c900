/*
 * Turns the recorded frames into medians, 95th percentiles, means and maxima, and formats them as
 * one line of text.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// Takes a copy because it sorts. The rank may fall between two values, which are then blended: for
// 10, 20, 30, 40 and p = 0.5, pos is 1.5 and the result is 25.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  double pos = p * static_cast<double>(v.size() - 1);
  size_t lo = static_cast<size_t>(pos);
  size_t hi = std::min(lo + 1, v.size() - 1);
  double t = pos - static_cast<double>(lo);
  return v[lo] * (1.0 - t) + v[hi] * t;
}
}  // namespace

FrameStatsSummary FrameStatsRecorder::Summarise() const {
  FrameStatsSummary s;
  s.frames = static_cast<int>(frames_.size());
  // With no frames the summary stays all zero, which also avoids dividing by n = 0 below.
  if (frames_.empty()) return s;
  std::vector<double> frame, render, visible;
  double drawSum = 0, triSum = 0;
  for (const auto& f : frames_) {
    // A frame without a wall time counts with its render time.
    frame.push_back(f.frameMs > 0 ? f.frameMs : f.renderMs);
    render.push_back(f.renderMs);
    visible.push_back(f.visibleTriangles);
    drawSum += f.drawCalls;
    triSum += f.triangles;
    s.maxDrawCalls = std::max(s.maxDrawCalls, f.drawCalls);
    s.maxUiDrawCalls = std::max(s.maxUiDrawCalls, f.uiDrawCalls);
    s.maxTriangles = std::max(s.maxTriangles, f.triangles);
  }
  double n = static_cast<double>(frames_.size());
  s.medianMs = Percentile(frame, 0.5);
  s.p95Ms = Percentile(frame, 0.95);
  s.maxMs = *std::max_element(frame.begin(), frame.end());
  double sum = 0;
  for (double f : frame) sum += f;
  s.meanMs = sum / n;
  s.medianRenderMs = Percentile(render, 0.5);
  s.p95RenderMs = Percentile(render, 0.95);
  s.meanDrawCalls = drawSum / n;
  s.meanTriangles = triSum / n;
  // Adding 0.5 rounds to the nearest whole: a median of 100.5 becomes 101.
  s.medianVisibleTriangles = static_cast<int>(Percentile(visible, 0.5) + 0.5);
  return s;
}

std::string FrameStatsSummary::ToString() const {
  char buf[256];
  // snprintf cuts a longer line to 255 characters and still ends it with a null.
  std::snprintf(buf, sizeof buf,
                "frames %d  median %.2f ms  p95 %.2f ms  max %.2f ms  render median %.2f ms  draw calls %.0f (max %d)  "
                "triangles %.1fk (max %.1fk)",
                frames, medianMs, p95Ms, maxMs, medianRenderMs, meanDrawCalls, maxDrawCalls, meanTriangles / 1000.0,
                maxTriangles / 1000.0);
  return buf;
}

}  // namespace engine
