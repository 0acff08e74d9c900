#pragma once
// A widget that shows a sprite of the sprite atlas by name ("Icon_ABS01"):
//   Simple   the sprite stretched over the widget
//   Sliced   nine-sliced: its borders (slices.txt) keep their size, the middle stretches
//   Filled   only the part `fillAmount` (0..1) shows: horizontally (from the left, or the
//            right when inverted), vertically (from the bottom, or the top), or radially:
//            Radial360 round the centre clockwise from the top, Radial180 round the
//            bottom centre from the left (a gauge), Radial90 round the lower left corner
//            from the top; inverted goes the other way round.
// MakePixelPerfect gives the widget the sprite's own size ("natural size").
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Sprite() = default;
  explicit Sprite(std::string spriteName) : spriteName_(std::move(spriteName)) {}

  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name);
  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // 0..1
  bool invert() const { return invert_; }
  void SetInvert(bool invert);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on);  // sliced: draw the middle (false: a frame)

  // The sprite's own size in units (its SVG's size).
  vec2 naturalSize() const;
  void MakePixelPerfect();
  // Whether the atlas has it (a missing one draws magenta).
  bool hasSprite() const;

 protected:
  void OnFill(WidgetGeometry& geometry, float pixelsPerUnit) override;

 private:
  void FillSliced(WidgetGeometry& g, const Rect& r, const vec4& uv, const vec2& size, const vec4& border) const;
  void FillPart(WidgetGeometry& g, const Rect& r, const vec4& uv) const;
  void FillRadial(WidgetGeometry& g, const Rect& r, const vec4& uv) const;

  std::string spriteName_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.f;
  bool invert_ = false;
  bool fillCenter_ = true;
};

}  // namespace engine
