#pragma once
// An on/off switch: the floor sprite and its label read "ON" or "OFF", and the knob and the
// label slide to their side (knob at x = 17 on, -17 off; label at -8 on, 8 off).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class SettingStateShow : public engine::Behaviour {
 public:
  static constexpr float kKnobX = 17.f;   // units, right when on
  static constexpr float kLabelX = -8.f;  // units, left when on
  engine::Ref<engine::Button> btn_Floor;
  engine::Ref<engine::Sprite> spr_Sign;
  engine::Ref<engine::Label> lab_Sign;

  void SetState(bool state);
  bool state() const { return state_; }

 private:
  bool state_ = false;
};
