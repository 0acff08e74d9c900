#pragma once
// One paint cell of the look-car screen: a swatch of the colour (the factory colour has
// its own swatch and star), a padlock while the colour is locked and a ring when selected.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class CarColorSingle : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> obj_Unlock, obj_Select, obj_Sign;
  engine::Ref<engine::Button> thisButton;
  int paintColorID = 1;
  std::string spriteNameDefault = "Color_default";
  std::string spriteNameColor = "Color_white";

  void SetColor(bool isDefault, const engine::vec4& color, bool unlocked);
  void SetSelect(bool selected);
  static CarColorSingle& Build(engine::Transform& parent, int colorID, const engine::vec2& position);
};
