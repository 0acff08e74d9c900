#pragma once
// Gives a clipped list panel inside a stretched frame an undistorted scale, once, when it
// starts: the panel takes its world x scale (horizontal lists) or y scale (vertical) on all
// axes, and its clip window grows across the list by the screen's size over `size`, so it
// still spans the frame. The objects in `childs` keep their place and size meanwhile.
// Screen sizes are in interface units (the window is 480 units high).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Panel;
class Transform;
}  // namespace engine

enum class ScreenDirection { Horizontal = 0, Vertical = 1 };

class SubPanelPosition : public engine::Behaviour {
 public:
  ScreenDirection screenDirection = ScreenDirection::Horizontal;
  float size = 480.f;  // interface units the clip window was designed for across the list
  engine::Ref<engine::Transform> parent;
  std::vector<engine::Ref<engine::Transform>> childs;  // kept as they are on screen
  float ScaleSize = 1.f;
  float rateX = 1.f, rateY = 1.f;
  engine::Ref<engine::Panel> PanelScript;

  void Start() override;
};
