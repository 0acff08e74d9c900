#pragma once
// Flat 2D geometry drawn over the 3D frame: the interface and the statistics overlay.
// Whoever draws keeps its meshes (one per clip group, say) and hands the renderer a list
// of batches each frame; a mesh whose version did not change is not sent to the GPU again.
//
// Positions are window pixels from the lower left corner. Colours are straight RGBA; the
// shader works premultiplied, so every kind blends the same way. What a vertex samples is
// its mode:
//   Atlas     the batch's texture, already premultiplied (the sprite atlas), times colour
//   Glyph     coverage of the glyph atlas (uv in texels) times colour
//   Solid     the colour alone
//   Image     the batch's texture with straight alpha (image files, render targets)
// A batch may clip to a rectangle of window pixels whose edges fade over `softness`
// pixels, and show only a circle of its texture (mini map): centre and radius in texture
// coordinates, with a dark rim `outline` wide.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuResource.h"

namespace engine {

class Texture2D;

enum class CanvasMode : std::uint8_t { Atlas = 0, Glyph = 1, Solid = 2, Image = 3 };

struct CanvasVertex {
  float x = 0.f, y = 0.f;  // window pixels
  float u = 0.f, v = 0.f;  // 0..1 (Atlas, Image) or texels (Glyph)
  std::uint8_t color[4] = {255, 255, 255, 255};
  float mode = 0.f;  // a CanvasMode
};

struct CanvasMesh {
  std::vector<CanvasVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
  // Bump after changing the vertices or indices: the backend sends them again.
  void MarkChanged() { ++version; }
  std::uint64_t version = 1;
  mutable std::unique_ptr<GpuResource> gpu;
};

struct CanvasBatch {
  const CanvasMesh* mesh = nullptr;
  std::uint32_t firstIndex = 0, indexCount = 0;
  const Texture2D* texture = nullptr;  // Atlas and Image vertices (nullptr: white)
  const Texture2D* glyphs = nullptr;   // Glyph vertices
  bool clipped = false;
  Rect clip;                  // window pixels
  vec2 softness{0.f};         // pixels of fade inside the clip edges (x for left/right, y for bottom/top)
  vec4 circle{0.f};           // centre u, v, radius (0: no circle), outline width (texture units)
};

}  // namespace engine
