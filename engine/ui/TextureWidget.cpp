/*
 * Draws one quad over the widget's whole rectangle with the chosen part of the texture; a new
 * texture or part marks the geometry as changed.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/render/Texture2D.h"

namespace engine {

void TextureWidget::SetTexture(std::shared_ptr<Texture2D> texture) {
  texture_ = std::move(texture);
  MarkGeometryChanged();
}

void TextureWidget::SetUvRect(const Rect& uv) {
  uvRect_ = uv;
  MarkGeometryChanged();
}

void TextureWidget::SetCircleMask(const vec2& centre, float radius, float outline) {
  circle_ = vec4(centre, std::max(radius, 0.f), std::max(outline, 0.f));
}

// Without a texture the shared white one stands in here, while mainTexture() still returns null.
const Texture2D* TextureWidget::texture() const { return texture_ ? texture_.get() : Texture2D::white().get(); }

void TextureWidget::MakePixelPerfect() {
  if (texture_) SetSize(vec2(static_cast<float>(texture_->width()), static_cast<float>(texture_->height())));
}

void TextureWidget::OnFill(WidgetGeometry& g, float) {
  const Rect r = localRect();
  g.AddQuad(vec2(r.xMin(), r.yMin()), vec2(r.xMax(), r.yMax()), vec2(uvRect_.xMin(), uvRect_.yMin()),
            vec2(uvRect_.xMax(), uvRect_.yMax()), CanvasMode::Image);
}

}  // namespace engine
