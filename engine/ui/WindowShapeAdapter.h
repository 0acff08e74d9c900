#pragma once
// Adapts an object's scale to the screen's shape once, when it starts; the screens were
// laid out for the 5:3 reference screen (a = window width / height):
//   Fit                 scales all axes by f: (5/3) / a on a wider screen, a / (5/3) on a
//                       narrower one (f <= 1, so a group designed at 5:3 still fits)
//   StretchWidth        scales x by a / (5/3) (a full-width background)
//   StretchWidthFitHeight  scales x by a / (5/3) and y by f (a frame along the edges)
//   ShrinkToWidth       scales all axes by a / (5/3) on a narrower screen only (a page
//                       that must fit across, as on 4:3)
// On a 2:1 screen Fit gives 0.8333 and StretchWidth 1.2.
#include "engine/core/Component.h"

namespace engine {

class WindowShapeAdapter : public Behaviour {
 public:
  enum class Mode { Fit, StretchWidth, StretchWidthFitHeight, ShrinkToWidth };
  Mode mode = Mode::Fit;

  WindowShapeAdapter() = default;
  explicit WindowShapeAdapter(Mode m) : mode(m) {}
  static float FitFactor(float aspect);
  // The screen's aspect as the object's interface root sees it (DeviceInfo's screen).
  float ScreenAspect() const;
  void Apply();
  void Start() override { Apply(); }
};

}  // namespace engine
