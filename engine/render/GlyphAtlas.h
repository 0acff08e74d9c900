#pragma once
// The one texture of every glyph drawn so far (one byte of coverage a pixel): each glyph
// of a font, size and outline width is drawn by FreeType the first time it is asked for
// and packed into rows of shelves. The texture grows in height (256 rows, doubling up to
// kMaxHeight) and only the rows that changed are sent to the GPU again. When even the
// largest texture is full it starts over empty and its epoch changes: whoever keeps glyph
// places asks again.
//
// Glyph places are in texels; the canvas shader divides by the texture's size, so the
// places stay right while the texture grows.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

class Texture2D;

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kFirstHeight = 256;
  static constexpr int kMaxHeight = 4096;

  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // texels, y from the bottom row of the texture
    float left = 0.f, top = 0.f;              // bitmap offsets from the pen (pixels, y up)
    bool empty() const { return width == 0 || height == 0; }
  };

  // The process's atlas (made on first use).
  static GlyphAtlas& Shared();
  GlyphAtlas();

  // The place of a glyph, drawing it on first use. A glyph FreeType cannot draw is empty.
  // Asking may start the atlas over (see epoch()): places from before that are void.
  Glyph Get(Font& font, std::uint32_t glyph, int pixelSize, int outlinePixels);
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // Changes when the atlas starts over: every place handed out before is void.
  std::uint64_t epoch() const { return epoch_; }
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }
  void Clear();

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  bool Place(int width, int height, int& x, int& y);
  bool Grow();
  void Blit(const GlyphBitmap& bitmap, int x, int y);

  std::shared_ptr<Texture2D> texture_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<Shelf> shelves_;
  int nextY_ = 1;  // row 0 stays empty (a clean edge for bilinear sampling)
  std::uint64_t epoch_ = 1;
  GlyphBitmap scratch_;
};

}  // namespace engine
