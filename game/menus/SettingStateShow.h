#pragma once
// An on/off display of the settings popover: the switch floor's sprite ("ON" or "OFF"),
// the knob on the right or left and the label on the other side.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Transform;
}  // namespace engine

class SettingStateShow : public engine::Behaviour {
 public:
  static constexpr float kKnobX = 17.f;   // units, right when on
  static constexpr float kLabelX = -8.f;  // units, left when on
  engine::Ref<engine::Button> btn_Floor;
  engine::Ref<engine::Sprite> spr_Sign;
  engine::Ref<engine::Label> lab_Sign;
  bool state = false;

  void SetState(bool on);
  // A switch with its caption to the left, at position in parent's space.
  static SettingStateShow& Build(engine::Transform& parent, const char* name, const char* caption, const char* icon,
                                 float y);
};
