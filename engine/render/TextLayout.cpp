/*
 * Turns a string into positioned glyphs, and those into atlas quads. Build has PlaceLines split
 * the text into paragraphs, shape each one and wrap it with BreakLines; it then drops surplus
 * lines, aligns the rest and sets their baselines. GlyphQuads is a separate later step, so a
 * finished layout can be asked again for quads when the atlas has started over.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {
struct Line {
  size_t first = 0, end = 0;  // glyph range in the paragraph's shaped glyphs
  float width = 0.f;          // without trailing spaces
};

// The cluster is used as a byte index into the paragraph that was shaped, so the same paragraph
// must be passed here, not the whole text.
bool IsSpace(std::string_view paragraph, const ShapedGlyph& g) {
  return g.cluster < paragraph.size() && (paragraph[g.cluster] == ' ' || paragraph[g.cluster] == '\t');
}

// Width of glyphs [first, end) without the spaces at its end.
float Width(std::string_view paragraph, const std::vector<ShapedGlyph>& glyphs, size_t first, size_t end) {
  while (end > first && IsSpace(paragraph, glyphs[end - 1])) --end;
  float w = 0.f;
  for (size_t i = first; i < end; ++i) w += glyphs[i].advance;
  return w;
}

// Greedy wrapping: a line ends after the last space that still fits, or before the glyph
// that does not fit when the line has no space.
void BreakLines(std::string_view paragraph, const std::vector<ShapedGlyph>& glyphs, float maxWidth,
                std::vector<Line>& lines) {
  // With 10 pixel glyphs and a maxWidth of 35, "ab cd" breaks at c (30 + 10 > 35); the line takes
  // glyphs 0 to 2 and its width is 20, as the space is not counted. No glyphs at all still give
  // one empty line, which keeps blank lines in the text.
  size_t first = 0;
  for (;;) {
    float pen = 0.f;
    size_t i = first, lastBreak = 0;
    bool haveBreak = false;
    for (; i < glyphs.size(); ++i) {
      const bool space = IsSpace(paragraph, glyphs[i]);
      // Spaces may run past the width without causing a break. The test i > first leaves at least
      // one glyph on a line, even one wider than maxWidth; without it the loop would never
      // advance.
      if (!space && maxWidth > 0.f && pen + glyphs[i].advance > maxWidth && i > first) break;
      pen += glyphs[i].advance;
      if (space) {
        lastBreak = i + 1;
        haveBreak = true;
      }
    }
    size_t end = (i < glyphs.size() && haveBreak) ? lastBreak : i;
    lines.push_back(Line{first, end, Width(paragraph, glyphs, first, end)});
    first = end;
    while (first < glyphs.size() && IsSpace(paragraph, glyphs[first])) ++first;  // spaces that wrapped
    if (first >= glyphs.size()) break;
  }
}
}  // namespace

namespace {
// A line before it is aligned and put on its baseline.
struct PlacedLine {
  std::vector<LaidGlyph> glyphs;
  float width = 0.f;
};

// Every paragraph of the text (split at '\n') shaped and wrapped into lines.
std::vector<PlacedLine> PlaceLines(const TextStyle& style, int size, std::string_view utf8) {
  std::vector<PlacedLine> placed;
  std::vector<ShapedGlyph> shaped;
  std::vector<Line> lines;
  size_t start = 0;
  // The <= lets a text that ends in '\n' produce a last empty paragraph: "a\n" has size 2, and
  // start = 2 still gets its pass.
  while (start <= utf8.size()) {
    size_t stop = utf8.find('\n', start);
    if (stop == std::string_view::npos) stop = utf8.size();
    std::string_view paragraph = utf8.substr(start, stop - start);
    style.font->Shape(paragraph, size, shaped);
    lines.clear();
    BreakLines(paragraph, shaped, style.maxWidth, lines);
    for (const Line& line : lines) {
      PlacedLine p{{}, line.width};
      float pen = 0.f;
      for (size_t i = line.first; i < line.end; ++i) {
        const ShapedGlyph& g = shaped[i];
        // Spaces yield no glyph but still move the pen. Baseline and line number stay 0 until
        // Build knows the line's final place.
        if (!IsSpace(paragraph, g)) p.glyphs.push_back(LaidGlyph{g.glyph, pen + g.offsetX, 0.f, g.offsetY, 0});
        pen += g.advance;
      }
      placed.push_back(std::move(p));
    }
    start = stop + 1;
  }
  return placed;
}
}  // namespace

void TextLayout::Build(const TextStyle& style, std::string_view utf8, TextLayout& out) {
  out = TextLayout{};
  if (!style.font || utf8.empty()) return;
  const int size = std::max(style.pixelSize, 1);
  const Font::Metrics m = style.font->MetricsAt(size);
  out.ascender = m.ascender;
  out.descender = m.descender;
  out.lineHeight = m.lineHeight;
  std::vector<PlacedLine> placed = PlaceLines(style, size, utf8);
  if (style.maxLines > 0 && static_cast<int>(placed.size()) > style.maxLines) {
    placed.resize(static_cast<size_t>(style.maxLines));
    out.truncated = true;
  }
  // Measured after the cut to maxLines, so dropped lines do not widen the block.
  for (const PlacedLine& p : placed) out.width = std::max(out.width, p.width);
  const float blockWidth = style.maxWidth > 0.f ? style.maxWidth : out.width;
  const float step = m.lineHeight + style.lineSpacing;
  const float align = style.alignment == TextAlignment::Center ? 0.5f : style.alignment == TextAlignment::Right ? 1.f : 0.f;
  for (size_t l = 0; l < placed.size(); ++l) {
    // A 120 pixel line in a 200 pixel block moves by 40 when centred and by 80 when right-aligned.
    const float shift = (blockWidth - placed[l].width) * align;
    const float baseline = m.ascender + static_cast<float>(l) * step;
    for (LaidGlyph g : placed[l].glyphs) {
      g.x += shift;
      g.baseline = baseline;
      g.line = static_cast<int>(l);
      out.glyphs.push_back(g);
    }
    out.lineWidths.push_back(placed[l].width);
  }
  const float n = static_cast<float>(placed.size());
  // Spacing counts only between lines: three lines of 20 with a spacing of 2 are 64 high.
  out.height = n > 0.f ? n * m.lineHeight + (n - 1.f) * style.lineSpacing : 0.f;
}

bool TextLayout::GlyphQuads(Font& font, int pixelSize, int outlinePixels, GlyphAtlas& atlas,
                            std::vector<GlyphQuad>& out) const {
  out.clear();
  // Get may restart the atlas at any glyph in the loop, so the epoch from before the loop is
  // compared with the one after it.
  const std::uint64_t epoch = atlas.epoch();
  for (const LaidGlyph& g : glyphs) {
    const GlyphAtlas::Glyph place = atlas.Get(font, g.glyph, pixelSize, outlinePixels);
    if (place.empty()) continue;
    GlyphQuad q;
    q.x0 = g.x + place.left;
    // Both top and offsetY count upwards while the block's y runs down, hence the subtractions:
    // baseline 20, top 12 and offsetY 1 put the upper edge at 7.
    q.y0 = g.baseline - place.top - g.offsetY;
    q.x1 = q.x0 + static_cast<float>(place.width);
    q.y1 = q.y0 + static_cast<float>(place.height);
    q.u0 = static_cast<float>(place.x);
    q.u1 = static_cast<float>(place.x + place.width);
    q.v0 = static_cast<float>(place.y + place.height);  // atlas rows count from the bottom
    q.v1 = static_cast<float>(place.y);
    out.push_back(q);
  }
  return atlas.epoch() == epoch;
}

}  // namespace engine
