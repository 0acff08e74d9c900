/*
 * Turns a string into glyph quads placed inside a widget's rectangle. Changes to the text, its
 * style or its box only mark the layout stale by zeroing laidOutAt_. Layout does the work on
 * demand, when OnFill or a size query finds that laidOutAt_ differs from the current pixels per
 * unit. It measures in pixels and may resize the widget; AddGlyphs then places the block and
 * converts back to units, once for an effect and once for the text itself.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/ui/UIRoot.h"

namespace engine {

Label::Label() { raycastTarget = false; }
Label::Label(std::string text) : Label() { text_ = std::move(text); }

namespace {
// Sets a field; true when it changed (the text is then laid out again).
template <class T>
bool Change(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void Label::SetFont(FontFace face) {
  if (Change(font_, face)) OnRectChanged();
}
void Label::SetAlignment(TextAlignment alignment) {
  if (Change(alignment_, alignment)) OnRectChanged();
}
void Label::SetVerticalAlignment(VerticalAlignment alignment) {
  if (Change(vertical_, alignment)) OnRectChanged();
}
void Label::SetOverflow(Overflow overflow) {
  if (Change(overflow_, overflow)) OnRectChanged();
}

void Label::SetText(std::string text) {
  // Setting an unchanged string every frame costs this comparison and no layout.
  if (text == text_) return;
  text_ = std::move(text);
  OnRectChanged();
}

void Label::SetFontSize(float units) {
  // Clamped before the comparison, so a repeated 0.5 is stored as 1 once and then counts as
  // unchanged.
  if (Change(fontSize_, std::max(units, 1.f))) OnRectChanged();
}
void Label::SetLineSpacing(float units) {
  if (Change(lineSpacing_, units)) OnRectChanged();
}
void Label::SetMaxLines(int lines) {
  if (Change(maxLines_, std::max(lines, 0))) OnRectChanged();
}

// Effects do not move the glyphs of the text, so the quads are rebuilt but the layout is kept.
void Label::SetEffect(Effect effect, const vec4& color, const vec2& distance) {
  effect_ = effect;
  effectColor_ = color;
  effectDistance_ = distance;
  MarkGeometryChanged();
}

void Label::OnRectChanged() {
  if (resizing_) return;  // its own resize follows the layout it just made
  laidOutAt_ = 0.f;
  MarkGeometryChanged();
}

// The largest whole pixel size whose wrapped text fits the box (binary search: a smaller
// size never needs more room).
int Label::FitSize(TextStyle& style, float widthPx, float heightPx) {
  // If even size 1 does not fit, 1 is returned anyway. The trials overwrite both style and
  // layout_, so the caller has to build once more with the result.
  int lo = 1, hi = style.pixelSize;
  auto fits = [&](int size) {
    style.pixelSize = size;
    TextLayout::Build(style, text_, layout_);
    return !layout_.truncated && layout_.height <= heightPx + 0.5f && layout_.width <= widthPx + 0.5f;
  };
  if (fits(hi)) return hi;
  while (lo < hi) {
    // Rounds up, because with lo 4 and hi 5 rounding down would try 4 for ever. From 20 with 13 as
    // the answer it tries 11, 16, 13 and 14.
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

void Label::Layout(float ppu) {
  TextStyle style;
  style.font = Font::Get(font_);
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * ppu)));
  style.lineSpacing = lineSpacing_ * ppu;
  style.alignment = alignment_;
  style.maxLines = maxLines_;
  const float widthPx = width() * ppu, heightPx = height() * ppu;
  if (overflow_ != Overflow::ResizeFreely) style.maxWidth = std::max(widthPx, 1.f);
  if (overflow_ == Overflow::Clamp && style.font) {
    const Font::Metrics m = style.font->MetricsAt(style.pixelSize);
    // N lines need N heights but only N - 1 spacings, hence the extra spacing on top: 50 px with
    // 20 px lines and 4 px spacing gives 54.5 / 24, so 2 lines. At least one line is kept however
    // low the box is.
    const int fit = std::max(1, static_cast<int>((heightPx + style.lineSpacing + 0.5f) / (m.lineHeight + style.lineSpacing)));
    style.maxLines = maxLines_ > 0 ? std::min(maxLines_, fit) : fit;
  }
  if (overflow_ == Overflow::Shrink) style.pixelSize = FitSize(style, widthPx, heightPx);
  TextLayout::Build(style, text_, layout_);
  pixelSize_ = style.pixelSize;
  laidOutAt_ = ppu;
  // Sizes that follow the text.
  const vec2 printed(layout_.width / ppu, layout_.height / ppu);
  // Without the flag the resize would come back through OnRectChanged and mark the layout just
  // made as stale.
  resizing_ = true;
  if (overflow_ == Overflow::ResizeFreely) SetSize(printed);
  if (overflow_ == Overflow::ResizeHeight) SetHeight(printed.y);
  resizing_ = false;
}

vec2 Label::printedSize() {
  const UIRoot* r = root();
  const float ppu = r ? r->pixelsPerUnit() : 1.f;
  if (laidOutAt_ != ppu) Layout(ppu);
  return vec2(layout_.width, layout_.height) / ppu;
}

float Label::printedFontSize() {
  // Called for its side effect: pixelSize_ and laidOutAt_ are current afterwards.
  printedSize();
  return laidOutAt_ > 0.f ? static_cast<float>(pixelSize_) / laidOutAt_ : fontSize_;
}

int Label::lineCount() {
  printedSize();
  return layout_.lineCount();
}

void Label::AddGlyphs(WidgetGeometry& g, float ppu, int outline, const vec2& shift, const vec4& color, bool tinted) {
  Font* font = Font::Get(font_);
  if (!font) return;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // An atlas that starts over while this text asks for its glyphs voids the first answers.
  for (int attempt = 0; attempt < 2 && !layout_.GlyphQuads(*font, pixelSize_, outline, atlas, quads_); ++attempt) {}
  const Rect r = localRect();
  const float blockHeight = layout_.height / ppu;
  const float top = vertical_ == VerticalAlignment::Top      ? r.yMax()
                    : vertical_ == VerticalAlignment::Bottom ? r.yMin() + blockHeight
                                                             : r.center().y + blockHeight * 0.5f;
  // Text space runs right and down from the block's top left, in pixels.
  const float blockWidth = (overflow_ == Overflow::ResizeFreely ? layout_.width : width() * ppu) / ppu;
  const float left = alignment_ == TextAlignment::Left    ? r.xMin()
                     : alignment_ == TextAlignment::Right ? r.xMax() - blockWidth
                                                          : r.center().x - blockWidth * 0.5f;
  // Glyph bitmaps sit on whole pixels (the widget's pivot does too, see Widget), so
  // they are drawn texel for pixel.
  const float leftPx = std::round((left + shift.x) * ppu), topPx = std::round((top + shift.y) * ppu);
  for (const GlyphQuad& q : quads_) {
    // Text y runs down and widget y runs up: with topPx 100, a glyph from 4 to 16 covers 84 to 96.
    // Only the corner is rounded; the size is kept, so the bitmap is not stretched.
    const float x0 = leftPx + std::round(q.x0), y1 = topPx - std::round(q.y0);
    const float x1 = x0 + (q.x1 - q.x0), y0 = y1 - (q.y1 - q.y0);
    g.AddQuad(vec2(x0, y0) / ppu, vec2(x1, y1) / ppu, vec2(q.u0, q.v1), vec2(q.u1, q.v0), CanvasMode::Glyph, color, tinted);
  }
}

void Label::OnFill(WidgetGeometry& g, float ppu) {
  if (laidOutAt_ != ppu) Layout(ppu);
  if (layout_.glyphs.empty()) return;
  if (effect_ == Effect::Shadow) {
    // Added before the text so that it lies underneath. The distance counts downwards, hence the
    // minus.
    AddGlyphs(g, ppu, 0, vec2(effectDistance_.x, -effectDistance_.y), effectColor_, false);
  } else if (effect_ == Effect::Outline) {
    // At least one pixel wide; 1 unit at 1.5 pixels per unit becomes 2.
    const int px = std::max(1, static_cast<int>(std::lround(effectDistance_.x * ppu)));
    AddGlyphs(g, ppu, px, vec2(0.f), effectColor_, false);
  }
  AddGlyphs(g, ppu, 0, vec2(0.f), vec4(1.f), true);
}

}  // namespace engine
