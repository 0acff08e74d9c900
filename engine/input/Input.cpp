/*
 * Holds the input state that backends write through the setters and the game reads through the
 * getters. Held keys are live: GetKey sees a SetKey at once, while GetKeyDown, GetKeyUp and the
 * scroll delta wait for NextFrame, which publishes what was collected since its last call.
 * InputSystem calls NextFrame in BeginFrame, so a key set after that shows its edge a frame later.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/input/InputScript.h"

namespace engine {
namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
struct State {
  std::array<bool, kKeys> now{};
  std::array<bool, kKeys> before{};
  // Presses that began and ended between two frames still count as one press.
  std::array<bool, kKeys> pressedSince{};
  std::array<bool, kKeys> releasedSince{};
  std::array<bool, kKeys> downEdge{};
  std::array<bool, kKeys> upEdge{};
  vec2 mouse{0.f};
  // Wheel movement sums up in scroll; scrollFrame is the finished sum the game reads until the
  // next NextFrame.
  vec2 scroll{0.f}, scrollFrame{0.f};
  std::vector<Touch> touches;
  vec3 acceleration{0.f, 0.f, -1.f};
  bool tilt = false;
  std::string tiltSource = "no motion sensor on this device";
  std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
  bool gamepad = false;
};
State& S() {
  static State s;
  return s;
}

// Indexed by KeyCode, so the order must match the enum exactly; a new key needs its name at the
// same position.
const std::array<const char*, kKeys> kNames = {
    "None", "W", "A", "S", "D", "Q", "E", "R", "F", "C", "H", "L", "M", "P", "T", "Space", "Escape", "Return",
    "Tab", "LeftShift", "LeftControl", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Alpha1", "Alpha2",
    "Alpha3", "Alpha4", "Alpha5", "F1", "F2", "F3", "F11", "F12", "Mouse0", "Mouse1", "Mouse2", "JoystickButton0",
    "JoystickButton1", "JoystickButton2", "JoystickButton3", "JoystickButton4", "JoystickButton5",
    "JoystickButton6", "JoystickButton7"};
int Index(KeyCode k) { return static_cast<int>(k); }
}  // namespace

// The match is exact and case sensitive. The loop starts at 1, so the text "None" ends in the same
// result as an unknown name.
KeyCode KeyFromName(std::string_view name) {
  for (int i = 1; i < kKeys; ++i) {
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}
std::string KeyName(KeyCode key) { return kNames[Index(key)]; }

bool Input::GetKey(KeyCode key) { return S().now[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().downEdge[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().upEdge[Index(key)]; }
vec2 Input::mousePosition() { return S().mouse; }
vec2 Input::mouseScrollDelta() { return S().scrollFrame; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  // An index out of range yields a default Touch whose phase is Began, so check touchCount first.
  if (index < 0 || index >= touchCount()) return Touch{};
  return S().touches[index];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
vec3 Input::acceleration() { return S().acceleration; }
bool Input::tiltAvailable() { return S().tilt; }
const std::string& Input::tiltSource() { return S().tiltSource; }
float Input::GetAxis(GamepadAxis axis) { return S().axes[static_cast<int>(axis)]; }
bool Input::gamepadConnected() { return S().gamepad; }

// Only a change of state records an edge, so a repeated down adds no second press. Down then up
// before NextFrame leaves now false but both flags set: that frame reads GetKeyDown and GetKeyUp
// true and GetKey false.
void Input::SetKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  int i = Index(key);
  if (down && !S().now[i]) S().pressedSince[i] = true;
  if (!down && S().now[i]) S().releasedSince[i] = true;
  S().now[i] = down;
}
void Input::SetMousePosition(vec2 position) { S().mouse = position; }
void Input::AddScroll(vec2 delta) { S().scroll += delta; }
void Input::SetTouches(std::vector<Touch> touches) { S().touches = std::move(touches); }
void Input::SetAcceleration(vec3 g) { S().acceleration = g; }
void Input::SetTiltSource(bool available, std::string sourceOrReason) {
  S().tilt = available;
  S().tiltSource = std::move(sourceOrReason);
}
void Input::SetAxis(GamepadAxis axis, float value) { S().axes[static_cast<int>(axis)] = value; }
void Input::SetGamepadConnected(bool connected) { S().gamepad = connected; }

void Input::NextFrame() {
  State& s = S();
  for (int i = 0; i < kKeys; ++i) {
    s.downEdge[i] = s.pressedSince[i];
    s.upEdge[i] = s.releasedSince[i];
    // Clearing the flags limits an edge to one frame; otherwise one press would read as GetKeyDown
    // on every later frame.
    s.pressedSince[i] = s.releasedSince[i] = false;
    s.before[i] = s.now[i];
  }
  s.scrollFrame = s.scroll;
  s.scroll = vec2(0.f);
}

void Input::Reset() { S() = State{}; }

KeyCode Input::MouseKey(int button) {
  switch (button) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    // Other buttons map to None, which SetKey refuses to store, so they read as up.
    default: return KeyCode::None;
  }
}

InputSystem::InputSystem() { RegisterInputScript(); }

void InputSystem::BeginFrame() { Input::NextFrame(); }

}  // namespace engine
