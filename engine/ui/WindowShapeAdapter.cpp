/*
 * Multiplies an object's local scale by factors taken from the screen's aspect over the reference
 * aspect. Apply works on the scale it finds, so calls compound: StretchWidth on a 2:1 screen gives
 * 1.2 after one call and 1.44 after two.
 */
#include "engine/ui/WindowShapeAdapter.h"

#include <algorithm>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

float WindowShapeAdapter::FitFactor(float a) {
  const float r = UIRoot::kReferenceAspect;
  // The smaller aspect goes over the larger, so the result never exceeds 1: 4:3 against 5:3 gives
  // 0.8.
  return a > r ? r / a : a / r;
}

float WindowShapeAdapter::ScreenAspect() const {
  if (const UIRoot* root = UIRoot::Of(*this)) return root->aspect();
  // Without an interface root the device's screen decides; a height of 0 counts as 1 to avoid
  // dividing by zero.
  return static_cast<float>(DeviceInfo::screenWidth()) / static_cast<float>(std::max(DeviceInfo::screenHeight(), 1));
}

void WindowShapeAdapter::Apply() {
  const float a = ScreenAspect();
  const float f = FitFactor(a), stretch = a / UIRoot::kReferenceAspect;
  vec3 s = transform().localScale();
  switch (mode) {
    case Mode::Fit: s *= f; break;
    case Mode::StretchWidth: s.x *= stretch; break;
    case Mode::StretchWidthFitHeight:
      s.x *= stretch;
      s.y *= f;
      break;
    case Mode::ShrinkToWidth: s *= std::min(stretch, 1.f); break;
  }
  transform().SetLocalScale(s);
}

}  // namespace engine
