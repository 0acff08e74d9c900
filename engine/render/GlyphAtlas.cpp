/*
 * Caches glyph bitmaps in one texture and hands out their places. Get answers from the map, or
 * rasterizes into scratch_, has Place find room and Blit copy the pixels. Place tries the existing
 * shelves, then opens a new one, growing the texture as needed. When that fails, Get clears
 * everything and raises the epoch, so callers must compare epochs before reusing stored places.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // empty texels around each glyph

// Packs font id (16 bits), size (10), outline (6) and glyph (32) into one number. Keys are
// distinct only for ids below 65536, sizes below 1024 and outlines below 64, since the masks drop
// higher bits.
std::uint64_t Key(const Font& font, std::uint32_t glyph, int size, int outline) {
  return (static_cast<std::uint64_t>(font.id() & 0xFFFF) << 48) | (static_cast<std::uint64_t>(size & 0x3FF) << 38) |
         (static_cast<std::uint64_t>(outline & 0x3F) << 32) | glyph;
}
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(Texture2D::Create(kWidth, kFirstHeight, "GlyphAtlas", TextureFormat::R8)) {
  texture_->mipmaps = false;
  texture_->wrapMode = TextureWrapMode::Clamp;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  shelves_.clear();
  nextY_ = 1;
  ++epoch_;
  texture_->Resize(kWidth, kFirstHeight);
}

GlyphAtlas::Glyph GlyphAtlas::Get(Font& font, std::uint32_t glyph, int pixelSize, int outlinePixels) {
  const std::uint64_t key = Key(font, glyph, pixelSize, outlinePixels);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph place;
  // A glyph without pixels skips placement but is still stored, with zero size, so asking again
  // does not rasterize it again.
  if (font.Rasterize(glyph, pixelSize, outlinePixels, scratch_) && scratch_.width > 0 && scratch_.height > 0) {
    int x = 0, y = 0;
    if (!Place(scratch_.width, scratch_.height, x, y)) {
      Debug::Log("GlyphAtlas: full at " + std::to_string(kWidth) + "x" + std::to_string(kMaxHeight) +
                 "; starting over (texts lay out their glyphs again)");
      Clear();
      Place(scratch_.width, scratch_.height, x, y);
    }
    Blit(scratch_, x, y);
    place = Glyph{x, y, scratch_.width, scratch_.height, scratch_.left, scratch_.top};
  }
  place.left = scratch_.left;
  place.top = scratch_.top;
  return glyphs_.emplace(key, place).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  const int w = width + kPadding, h = height + kPadding;
  if (w > kWidth) return false;
  // The lowest shelf it fits on without wasting more than a third of the shelf's height.
  for (Shelf& shelf : shelves_) {
    // A shelf 30 high takes heights 20 to 30, padding included; 19 gives 57 < 60 and moves on.
    if (h <= shelf.height && h * 3 >= shelf.height * 2 && shelf.x + w <= kWidth) {
      x = shelf.x;
      y = shelf.y;
      shelf.x += w;
      return true;
    }
  }
  while (nextY_ + h > texture_->height()) {
    if (!Grow()) return false;
  }
  // w already holds the gap to the right, and the extra padding is the empty column 0. A glyph 10
  // wide covers columns 1 to 10 and the next starts at 12.
  shelves_.push_back(Shelf{nextY_, h, w + kPadding});
  x = kPadding;
  y = nextY_;
  nextY_ += h;
  return true;
}

// Twice the rows; the old rows keep their places (rows count from the bottom).
bool GlyphAtlas::Grow() {
  const int height = texture_->height();
  if (height >= kMaxHeight) return false;
  std::vector<std::uint8_t> old = texture_->pixels();
  texture_->Resize(kWidth, std::min(height * 2, kMaxHeight));
  // The width never changes, so row y still starts at y * kWidth and one straight copy keeps every
  // place.
  std::copy(old.begin(), old.end(), texture_->EditPixels().begin());
  return true;
}

void GlyphAtlas::Blit(const GlyphBitmap& bitmap, int x, int y) {
  // Bitmap rows run from the top; the texture's from the bottom.
  auto& px = texture_->EditRows(y, y + bitmap.height - 1);
  for (int row = 0; row < bitmap.height; ++row) {
    const std::uint8_t* src = bitmap.coverage.data() + static_cast<size_t>(bitmap.height - 1 - row) * bitmap.width;
    // px is indexed from the texture's first row, not from the start of the edited range.
    std::copy_n(src, bitmap.width, px.data() + static_cast<size_t>(y + row) * kWidth + x);
  }
}

}  // namespace engine
