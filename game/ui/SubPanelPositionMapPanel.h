#pragma once
// Gives the map's panel, inside a frame stretched in x, its world y scale on all axes once,
// when it starts, so the map is not distorted.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Panel;
class Transform;
}  // namespace engine

class SubPanelPositionMapPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parent;
  float ScaleSize = 1.f;
  engine::Ref<engine::Panel> PanelScript;

  void Start() override;
};
