#pragma once
// A widget that shows a whole texture: an image, or what a camera draws into a
// RenderTexture (the mini map, the car previews). `uvRect` picks the part shown (0..1,
// from the lower left). A circle mask shows only a round window of it: centre and radius
// in texture units (0..1) with a dark rim `outline` wide, as the mini map's "_CenterX",
// "_CenterY" and "_Radius" describe. Each texture widget draws in its own batch.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace engine {

class Texture2D;

class TextureWidget : public Widget {
 public:
  TextureWidget() = default;
  explicit TextureWidget(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {}

  const std::shared_ptr<Texture2D>& mainTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv);

  void SetCircleMask(const vec2& centre, float radius, float outline = 0.f);
  void ClearCircleMask() { circle_ = vec4(0.f); }
  const vec4& circle() const { return circle_; }

  const Texture2D* texture() const override;
  vec4 circleMask() const override { return circle_; }
  // The texture's own size (pixels count as units).
  void MakePixelPerfect();

 protected:
  void OnFill(WidgetGeometry& geometry, float pixelsPerUnit) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0.f, 0.f, 1.f, 1.f};
  vec4 circle_{0.f};
};

}  // namespace engine
