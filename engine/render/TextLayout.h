#pragma once
// Lines of text laid out in pixels: shaped by the font (kerning), broken into lines at
// '\n' and, with a width, wrapped at spaces (a word longer than the width is broken
// between characters), then aligned. Coordinates run from the block's top left with y
// down; each glyph sits on its line's baseline.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

class GlyphAtlas;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
  Font* font = nullptr;
  int pixelSize = 16;          // whole pixels, >= 1
  float maxWidth = 0.f;        // pixels; 0 = no wrapping
  float lineSpacing = 0.f;     // extra pixels between lines
  TextAlignment alignment = TextAlignment::Left;
  int maxLines = 0;            // 0 = every line; else later lines are dropped
};

struct LaidGlyph {
  std::uint32_t glyph = 0;
  float x = 0.f;         // pen position from the block's left (pixels)
  float baseline = 0.f;  // from the block's top, y down (pixels)
  float offsetY = 0.f;   // shaping offset, y up (pixels)
  int line = 0;
};

// A glyph's rectangle in the block (pixels, y down) and its texels in the glyph atlas.
struct GlyphQuad {
  float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;  // top left, bottom right
  float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;  // texels: (u0, v0) at the top left corner
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<float> lineWidths;  // pixels, trailing spaces left out
  float width = 0.f;              // the widest line (pixels)
  float height = 0.f;             // every line (pixels)
  float ascender = 0.f, descender = 0.f, lineHeight = 0.f;
  bool truncated = false;         // maxLines dropped some text

  int lineCount() const { return static_cast<int>(lineWidths.size()); }
  // Lays out the text; an empty text (or no font) is an empty block of zero lines.
  static void Build(const TextStyle& style, std::string_view utf8, TextLayout& out);
  // The atlas quads of the laid-out glyphs (outline 0: filled; else the outline ring that
  // many pixels wide), drawing glyphs into the atlas as needed. False when the atlas started
  // over meanwhile: ask again, the first quads are void.
  bool GlyphQuads(Font& font, int pixelSize, int outlinePixels, GlyphAtlas& atlas, std::vector<GlyphQuad>& out) const;
};

}  // namespace engine
