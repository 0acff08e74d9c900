#pragma once
// Keys, mouse, touches, gamepad axes and device acceleration as the game reads them.
// Backends (SDL for a window, the script runner for tests and bots) write the state; the
// InputSystem turns it into per-frame edges (GetKeyDown / GetKeyUp).
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

enum class KeyCode {
  None, W, A, S, D, Q, E, R, F, C, H, L, M, P, T, Space, Escape, Return, Tab, LeftShift, LeftControl,
  UpArrow, DownArrow, LeftArrow, RightArrow, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, F1, F2, F3, F11, F12,
  Mouse0, Mouse1, Mouse2,  // mouse buttons as keys
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
  JoystickButton6, JoystickButton7,
  Count
};

// A key's name as scripts write it ("W", "Space", "Escape", "Mouse1"); None when unknown.
KeyCode KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  vec2 position{0.f};       // pixels, origin bottom left
  vec2 deltaPosition{0.f};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);  // pressed this frame
  static bool GetKeyUp(KeyCode key);    // released this frame
  static bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
  static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
  static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
  static vec2 mousePosition();        // pixels, origin bottom left
  static vec2 mouseScrollDelta();
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static vec3 acceleration();         // in g, device frame; (0, 0, -1) lying flat
  // Whether a motion sensor feeds acceleration() (the device's accelerometer or a gamepad's
  // motion sensor), and when none does, a short reason the tilt steering can show.
  static bool tiltAvailable();
  static const std::string& tiltSource();  // "accelerometer", "gamepad", or why there is none
  static float GetAxis(GamepadAxis axis);  // -1..1 (triggers 0..1)
  static bool gamepadConnected();

  // --- backends ---
  static void SetKey(KeyCode key, bool down);
  static void SetMousePosition(vec2 position);
  static void AddScroll(vec2 delta);
  static void SetTouches(std::vector<Touch> touches);
  static void SetAcceleration(vec3 g);
  // A backend (or a test) tells whether acceleration() comes from a real sensor.
  static void SetTiltSource(bool available, std::string sourceOrReason);
  static void SetAxis(GamepadAxis axis, float value);
  static void SetGamepadConnected(bool connected);
  // Start of a frame: what was down becomes last frame's state.
  static void NextFrame();
  static void Reset();

 private:
  static KeyCode MouseKey(int button);
};

// Keeps the per-frame edges; add it to the App once. Its script commands (press, release,
// hold, tap) are registered when the first one is made.
class InputSystem final : public EngineSystem {
 public:
  InputSystem();
  void BeginFrame() override;
};

}  // namespace engine
