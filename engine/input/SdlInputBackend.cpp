/*
 * Translates SDL events into writes to Input. Keys, mouse and gamepad go straight through from
 * HandleEvent, while touches gather in touches_ until EndOfEvents publishes them as one list,
 * prepares them for the next frame and reads the tilt sensor. EndOfEvents therefore belongs once
 * per frame, after that frame's events. Escape has two sources, the keyboard and the gamepad's B,
 * which SetBack merges from two flags. Positions are flipped from SDL's top-left origin to the
 * bottom-left one of Input.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr float kStandardGravity = 9.80665f;  // m/s²
// Shared by all backends: the constructor opens it only while it is null, and the destructor sets
// it back to null so a later backend can open it again.
SDL_Sensor* g_accelerometer = nullptr;

// Sint16 reaches down to -32768, and -32768 / 32767 is slightly below -1, so the lower end is
// clamped; 32767 gives exactly 1.
float AxisValue(Sint16 raw) { return std::max(-1.f, static_cast<float>(raw) / 32767.f); }

KeyCode ControllerButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::JoystickButton0;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::JoystickButton1;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::JoystickButton2;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::JoystickButton3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::JoystickButton4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::JoystickButton5;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::JoystickButton6;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::JoystickButton7;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}
}  // namespace

// Looks for a sensor only if SDL's sensor subsystem is already initialised, so that must happen
// before the backend is built. The first accelerometer listed is tried; without one the pointer
// stays null and ReadTilt turns to the gamepads.
SdlInputBackend::SdlInputBackend() {
  if (SDL_WasInit(SDL_INIT_SENSOR) && !g_accelerometer) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        g_accelerometer = SDL_SensorOpen(i);
        break;
      }
    }
  }
}

SdlInputBackend::~SdlInputBackend() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(reinterpret_cast<SDL_GameController*>(c));
  if (g_accelerometer) {
    SDL_SensorClose(g_accelerometer);
    g_accelerometer = nullptr;
  }
}

KeyCode SdlInputBackend::KeyFromSdl(int k) {
  // SDL's letter keycodes are consecutive, so the offset from SDLK_a gives the capital: SDLK_d is
  // 3 past it, hence D. Letters without a KeyCode, such as B, come back as None, which
  // Input::SetKey ignores.
  if (k >= SDLK_a && k <= SDLK_z) {
    char name[2] = {static_cast<char>('A' + (k - SDLK_a)), 0};
    return KeyFromName(name);
  }
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_1: return KeyCode::Alpha1;
    case SDLK_2: return KeyCode::Alpha2;
    case SDLK_3: return KeyCode::Alpha3;
    case SDLK_4: return KeyCode::Alpha4;
    case SDLK_5: return KeyCode::Alpha5;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    default: return KeyCode::None;
  }
}

bool SdlInputBackend::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      const KeyCode key = KeyFromSdl(e.key.keysym.sym);
      if (key == KeyCode::Escape) {
        // Only the keyboard's half is stored; writing Escape directly would release it while the
        // gamepad's B is still held.
        keyEscape_ = e.type == SDL_KEYDOWN;
        SetBack();
      } else {
        Input::SetKey(key, e.type == SDL_KEYDOWN);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // touches arrive as touches
      // SDL counts y from the top. With a height of 720, row 0 becomes 719 and row 719 becomes 0.
      Input::SetMousePosition(vec2(e.motion.x, height_ - 1 - e.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      // SDL numbers the middle button 2 and the right one 3, while the game has right as 1 and
      // middle as 2; any further button also counts as 2.
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Input::SetMousePosition(vec2(e.button.x, height_ - 1 - e.button.y));
      Input::SetKey(b == 0 ? KeyCode::Mouse0 : b == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2,
                    e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL:
      Input::AddScroll(vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(e);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandleController(e);
      return true;
    default:
      return false;
  }
}

void SdlInputBackend::HandleTouch(const SDL_Event& e) {
  long long id = static_cast<long long>(e.tfinger.fingerId);
  // SDL gives finger positions as 0..1 from the top left, so they are scaled to pixels and y is
  // flipped: y 0.25 at height 800 gives 600.
  vec2 pos(e.tfinger.x * width_, (1.f - e.tfinger.y) * height_);
  touchesChanged_ = true;
  if (e.type == SDL_FINGERDOWN) {
    Touch t;
    // SDL's own finger ids may be large, so the game gets small ones counting from 0.
    t.fingerId = nextFingerId_++;
    t.position = pos;
    t.phase = TouchPhase::Began;
    touches_[id] = t;
    return;
  }
  auto it = touches_.find(id);
  // A motion or lift without a recorded press has no entry and is dropped.
  if (it == touches_.end()) return;
  Touch& t = it->second;
  // Several motions in one frame add up: x going from 10 to 14 to 19 gives a delta of 9.
  t.deltaPosition += pos - t.position;
  t.position = pos;
  // A finger that lands and moves within one frame keeps Began, so the motion does not hide the
  // landing.
  if (e.type == SDL_FINGERUP) t.phase = TouchPhase::Ended;
  else if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void SdlInputBackend::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    Debug::LogWarning(std::string("SdlInputBackend: game controller not opened (") + SDL_GetError() + ")");
    return;
  }
  // SDL leaves controller sensors off until asked, and ReadTilt skips pads where this one is not
  // enabled.
  if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL)) SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
  // The added event carries a device index, but the removed event carries the instance id, so the
  // map is keyed by the latter.
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  controllers_[id] = reinterpret_cast<_SDL_GameController*>(c);
  Input::SetGamepadConnected(true);
  Debug::Log(std::string("SdlInputBackend: game controller ") + SDL_GameControllerName(c));
}

void SdlInputBackend::HandleController(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    OpenController(e.cdevice.which);
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = controllers_.find(e.cdevice.which);
    if (it != controllers_.end()) {
      SDL_GameControllerClose(reinterpret_cast<SDL_GameController*>(it->second));
      controllers_.erase(it);
    }
    Input::SetGamepadConnected(!controllers_.empty());
  } else if (e.type == SDL_CONTROLLERAXISMOTION) {
    float v = AxisValue(e.caxis.value);
    switch (e.caxis.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX: Input::SetAxis(GamepadAxis::LeftX, v); break;
      case SDL_CONTROLLER_AXIS_LEFTY: Input::SetAxis(GamepadAxis::LeftY, -v); break;  // up is +1
      case SDL_CONTROLLER_AXIS_RIGHTX: Input::SetAxis(GamepadAxis::RightX, v); break;
      case SDL_CONTROLLER_AXIS_RIGHTY: Input::SetAxis(GamepadAxis::RightY, -v); break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Input::SetAxis(GamepadAxis::LeftTrigger, std::max(v, 0.f)); break;
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Input::SetAxis(GamepadAxis::RightTrigger, std::max(v, 0.f)); break;
      default: break;
    }
  } else {
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    Input::SetKey(ControllerButton(e.cbutton.button), down);
    // B acts twice: as JoystickButton1 above and as the gamepad's half of the back key here.
    if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
      padBack_ = down;
      SetBack();
    }
  }
}

// The gamepad's B is the back key too: Escape is held while it or the keyboard's is.
void SdlInputBackend::SetBack() { Input::SetKey(KeyCode::Escape, keyEscape_ || padBack_); }

void SdlInputBackend::EndOfEvents() {
  std::vector<Touch> list;
  // The copy must be taken before the phases are reset below, or the game would not see Moved or
  // Ended.
  for (auto& [id, t] : touches_) list.push_back(t);
  // Publish while fingers are down and once more after the last one left; otherwise leave
  // the touches alone (a scripted backend may be writing them).
  if (touchesChanged_ || !list.empty() || publishedTouches_) Input::SetTouches(list);
  publishedTouches_ = !list.empty();
  touchesChanged_ = false;
  // Next frame: ended touches are gone, the others stand still until they move.
  std::erase_if(touches_, [](const auto& kv) {
    return kv.second.phase == TouchPhase::Ended || kv.second.phase == TouchPhase::Canceled;
  });
  for (auto& [id, t] : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = vec2(0.f);
  }
  // Ids restart only when no finger is down, so two live touches cannot share one.
  if (touches_.empty()) nextFingerId_ = 0;
  ReadTilt();
}


// The device's accelerometer first, else the motion sensor of a connected gamepad. Both
// give m/s² of the reaction to gravity; the game reads g with the device lying flat as
// (0, 0, -1), so x is positive when the right side dips. The source is told to Input only
// when it changes, so a script can stand in for a missing sensor.
void SdlInputBackend::ReadTilt() {
  float data[3] = {0, 0, 0};
  std::string source;
  if (g_accelerometer && SDL_SensorGetData(g_accelerometer, data, 3) == 0) {
    source = "accelerometer";
  } else {
    // Pads that have no enabled sensor or fail to deliver are passed over; the first one with data
    // wins.
    for (auto& [id, c] : controllers_) {
      auto* pad = reinterpret_cast<SDL_GameController*>(c);
      if (!SDL_GameControllerIsSensorEnabled(pad, SDL_SENSOR_ACCEL)) continue;
      if (SDL_GameControllerGetSensorData(pad, SDL_SENSOR_ACCEL, data, 3) != 0) continue;
      source = "gamepad";
      break;
    }
  }
  // Lying flat, a sensor reports about +9.8 on z, so the sign is turned and the value divided to
  // give -1; a reading of -4.9 on x becomes about 0.5. With no source, Input keeps its last
  // acceleration, which leaves a script's value in place.
  if (!source.empty()) Input::SetAcceleration(vec3(-data[0], -data[1], -data[2]) / kStandardGravity);
  if (source.empty()) {
    source = controllers_.empty() ? "no accelerometer on this device"
                                  : "no accelerometer, and the gamepad has no motion sensor";
  }
  if (source == tiltSource_) return;
  tiltSource_ = source;
  const bool available = source == "accelerometer" || source == "gamepad";
  Input::SetTiltSource(available, source);
}
}  // namespace engine
