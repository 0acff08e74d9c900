#pragma once
// The look-around stick: the thumb (target) follows the pointer inside ClampRadius of the
// stick's centre, and joyStickPosX / joyStickPosY read its offset as -1..1 on each axis
// (the camera's free look reads them). Let go, the thumb springs back to the centre.
// It sits on the stick's base widget, added before the look button on the same object: it
// notes where the pointer went down, then the HUD's press listener switches it on and
// passes the press on (OnPress); it is switched off again when the button is let go. (The
// behaviour itself stays enabled so that it hears the pointer that switches it on.)
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIEvents.h"

namespace engine {
class Widget;
}

class UIJoyStick : public engine::Behaviour, public engine::IPointerPressHandler, public engine::IDragHandler {
 public:
  enum class AxisType { OnlyX = 0, OnlyY = 1, Normal = 2 };
  AxisType currentAxis = AxisType::Normal;
  float joyStickPosX = 0.f, joyStickPosY = 0.f;  // outputs, -1..1
  engine::Ref<engine::Widget> target;  // the thumb
  float ClampRadius = 100.f;           // units
  float strength = 10.f;               // spring, per second
  bool mPressed = false;

  // The thumb's place for a pointer at `local` (units from the centre), clamped by the axis.
  static engine::vec2 Clamp(engine::vec2 local, float radius, AxisType axis);

  void OnPress(bool pressed);
  void OnDrag(engine::vec2 pixels);
  // Thumb back to the centre at once, outputs 0.
  void ZeroPosition();

  void OnPointerPress(bool pressed, const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  // On: follows the pointer; off: ignores it. Switching on starts the spring back.
  void SetStickOn(bool on);
  bool stickOn() const { return stickOn_; }
  void Update() override;

 private:
  void Place(engine::vec2 local);
  engine::vec2 targetPosition{0.f};  // rest place of the thumb
  engine::vec2 pressPixels_{0.f};    // where the last pointer went down
  bool springing_ = false;
  bool stickOn_ = false;
  float mThreshold = -1.f;  // units; fixed on the spring's first frame
};
