#pragma once
// The desktop look control for the orbit camera: the right mouse button held (dragging moves
// the virtual thumb, 200 pixels to full deflection) or the gamepad's right stick pushed past
// a small dead zone. Stick() reads like the HUD's look joystick: each axis -1..1.
#include "engine/math/Mathf.h"

class CarCameraLookInput {
 public:
  static constexpr float kDeadZone = 0.25f;       // stick deflection that starts looking
  static constexpr float kPixelsPerFull = 200.f;  // mouse drag for full deflection
  static constexpr float kStickRelease = 0.6f;    // seconds the stick must rest to let go

  // Reads this frame's input once per frame; true while the control is held.
  static bool Update();
  static bool ReleasedThisFrame();
  static engine::vec2 Stick();
  static void Reset();
};
