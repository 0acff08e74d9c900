#pragma once
// A widget that shows text: a face (Title = Bebas Neue, Body = Roboto), a size in units,
// the widget's colour, alignment inside its rectangle, and what happens when the text does
// not fit:
//   ResizeFreely  the widget takes the text's size (one line per '\n', no wrapping)
//   ResizeHeight  wraps at the widget's width and takes the text's height
//   Clamp         wraps at the width; lines below the height are left out
//   Shrink        wraps at the width and draws smaller until it fits the height (and,
//                 with maxLines, until it needs no more lines than that)
// Effects: a drop shadow (effectColor, effectDistance units right and down) or an outline
// (effectColor, effectDistance.x units wide), both under the text and faded with it.
//
// Glyphs are drawn at the window's real pixel size, so text stays sharp at any scale.
// Setting the text lays it out again before the next frame (only this label); new
// characters go into the glyph atlas once, so a text that changes every frame (a speed)
// costs one layout a frame.
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label : public Widget {
 public:
  enum class Overflow { ResizeFreely, ResizeHeight, Clamp, Shrink };
  enum class Effect { None, Shadow, Outline };
  enum class VerticalAlignment { Top, Middle, Bottom };

  Label();
  explicit Label(std::string text);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  FontFace font() const { return font_; }
  void SetFont(FontFace face);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float units);  // >= 1
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  VerticalAlignment verticalAlignment() const { return vertical_; }
  void SetVerticalAlignment(VerticalAlignment alignment);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float units);
  int maxLines() const { return maxLines_; }
  void SetMaxLines(int lines);  // 0: no limit
  Effect effect() const { return effect_; }
  void SetEffect(Effect effect, const vec4& color = vec4(0.f, 0.f, 0.f, 1.f), const vec2& distance = vec2(1.f));
  const vec4& effectColor() const { return effectColor_; }
  const vec2& effectDistance() const { return effectDistance_; }

  // What the text takes up (units), after shrinking; lays it out now when needed.
  vec2 printedSize();
  // The size the text is drawn at (units): fontSize, or smaller when it shrank.
  float printedFontSize();
  int lineCount();

 protected:
  void OnFill(WidgetGeometry& geometry, float pixelsPerUnit) override;
  void OnRectChanged() override;

 private:
  void Layout(float pixelsPerUnit);
  int FitSize(TextStyle& style, float widthPx, float heightPx);
  void AddGlyphs(WidgetGeometry& g, float ppu, int outline, const vec2& shift, const vec4& color, bool tinted);

  std::string text_;
  FontFace font_ = FontFace::Body;
  float fontSize_ = 20.f;
  TextAlignment alignment_ = TextAlignment::Left;
  VerticalAlignment vertical_ = VerticalAlignment::Middle;
  Overflow overflow_ = Overflow::ResizeFreely;
  float lineSpacing_ = 0.f;
  int maxLines_ = 0;
  Effect effect_ = Effect::None;
  vec4 effectColor_{0.f, 0.f, 0.f, 1.f};
  vec2 effectDistance_{1.f};

  TextLayout layout_;
  std::vector<GlyphQuad> quads_;
  int pixelSize_ = 0;        // the drawn size in window pixels
  float laidOutAt_ = 0.f;    // pixels per unit of the layout (0: stale)
  bool resizing_ = false;    // the label is changing its own size
};

}  // namespace engine
