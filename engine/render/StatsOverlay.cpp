/*
 * Draws text as one canvas mesh, a dark band with glyph quads over it. Build refills the mesh
 * through Fill only when the text, the height or the atlas epoch differs from the stored one. The
 * batch it hands out points to the mesh kept here, so it must not outlive the overlay.
 */
#include "engine/render/StatsOverlay.h"

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {
constexpr float kMargin = 8.f;  // pixels around the text

void AddQuad(CanvasMesh& mesh, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
             const std::uint8_t (&color)[4], CanvasMode mode) {
  // Taken before the vertices go in: for a second quad base is 4, giving triangles 4, 5, 6 and 4,
  // 6, 7.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const float m = static_cast<float>(mode);
  mesh.vertices.push_back({x0, y0, u0, v0, {color[0], color[1], color[2], color[3]}, m});
  mesh.vertices.push_back({x1, y0, u1, v0, {color[0], color[1], color[2], color[3]}, m});
  mesh.vertices.push_back({x1, y1, u1, v1, {color[0], color[1], color[2], color[3]}, m});
  mesh.vertices.push_back({x0, y1, u0, v1, {color[0], color[1], color[2], color[3]}, m});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

bool StatsOverlay::Build(const std::string& text, int windowHeight, CanvasBatch& batch) {
  Font* font = Font::Get(FontFace::Body);
  if (!font || text.empty()) return false;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (text != text_ || windowHeight != height_ || atlas.epoch() != epoch_) {
    text_ = text;
    height_ = windowHeight;
    Fill(*font, windowHeight);
    // Read after Fill, because drawing new glyphs there can itself make the atlas start over.
    epoch_ = atlas.epoch();
  }
  batch = CanvasBatch{};
  batch.mesh = &mesh_;
  batch.indexCount = static_cast<std::uint32_t>(mesh_.indices.size());
  batch.glyphs = atlas.texture().get();
  return true;
}

void StatsOverlay::Fill(Font& font, int windowHeight) {
  TextStyle style;
  style.font = &font;
  style.pixelSize = kPixelSize;
  style.lineSpacing = 2.f;
  TextLayout::Build(style, text_, layout_);
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // A restart during the first pass voids the quads already taken, so they are gathered once more.
  for (int attempt = 0; attempt < 2 && !layout_.GlyphQuads(font, kPixelSize, 0, atlas, quads_); ++attempt) {}
  mesh_.vertices.clear();
  mesh_.indices.clear();
  // Text space runs down from the top left; the canvas runs up from the bottom left.
  const float top = static_cast<float>(windowHeight);
  const std::uint8_t band[4] = {0, 0, 0, 150}, white[4] = {255, 255, 255, 255};
  AddQuad(mesh_, 0.f, top - layout_.height - 2.f * kMargin, layout_.width + 2.f * kMargin, top, 0, 0, 0, 0, band,
          CanvasMode::Solid);
  for (const GlyphQuad& q : quads_) {
    // The y flip swaps the edges, and v with them: in a 720 pixel window, q.y0 = 3 and q.y1 = 14
    // become a quad from 698 up to 709.
    AddQuad(mesh_, kMargin + q.x0, top - kMargin - q.y1, kMargin + q.x1, top - kMargin - q.y0, q.u0, q.v1, q.u1, q.v0,
            white, CanvasMode::Glyph);
  }
  mesh_.MarkChanged();
}

}  // namespace engine
