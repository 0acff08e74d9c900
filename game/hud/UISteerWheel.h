#pragma once
// The on-screen steering wheel: dragged round its centre it turns up to MaxSteerAngle
// either way (positive anticlockwise), and let go it springs back to the centre at
// resetSpeed. steerWheelX reads the turn as -1..1 (positive anticlockwise, so the HUD hands
// the car its negative), with a dead zone of 5 degrees round the centre.
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIEvents.h"

class UISteerWheel : public engine::Behaviour, public engine::IPointerPressHandler, public engine::IDragHandler {
 public:
  static constexpr float kDeadZone = 5.f;  // degrees of turn that steer nothing

  float steerWheelX = 0.f;         // output, -1..1
  float MaxSteerAngle = 120.f;     // degrees of wheel turn either way
  float resetSpeed = 100.f;        // degrees per second back to the centre
  bool m_Press = false;
  engine::vec2 originPosition{0.f};  // the wheel's centre, window pixels
  engine::vec2 lastPositon{0.f}, currentPos{0.f};
  float m_RoundValue = 0.f;        // degrees, -MaxSteerAngle..MaxSteerAngle, positive anticlockwise

  // The output for a turn: 0 inside the dead zone, else the share of the full turn.
  static float SteerOf(float roundValue, float maxSteerAngle);
  // The turn after the pointer moved from `last` to `current` round `origin`.
  static float TurnBy(float roundValue, float maxSteerAngle, engine::vec2 origin, engine::vec2 last,
                      engine::vec2 current);
  bool springing() const { return springing_; }

  void OnPress(bool pressed);
  void OnDrag(const engine::vec2& position);

  void OnPointerPress(bool pressed, const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetRound(float value);
  bool springing_ = false;
};
