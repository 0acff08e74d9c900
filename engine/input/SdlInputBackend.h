#pragma once
// Turns SDL events into engine Input state: keyboard keys, mouse position and buttons,
// wheel, touches (pixels, origin bottom left), game controllers (left stick, triggers,
// face buttons as joystick buttons, d-pad as arrow keys, B also as Escape: the back key)
// and the accelerometer when the device has one (else a gamepad's motion sensor; Input
// says which, or why tilt is unavailable). The window loop feeds it every event it
// pumps.
#include <map>
#include <string>

#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInputBackend {
 public:
  SdlInputBackend();
  ~SdlInputBackend();

  // Window height in pixels, to flip y to the bottom-left origin.
  void SetWindowSize(int width, int height) { width_ = width; height_ = height; }
  // Returns true when the event was input.
  bool HandleEvent(const SDL_Event& event);
  // Per-frame work after the events: touch phases that did not move become Stationary,
  // ended touches are dropped, the accelerometer is read.
  void EndOfEvents();

  // The engine key of an SDL key code (KeyCode::None for keys the game does not use).
  static KeyCode KeyFromSdl(int sdlKeycode);

 private:
  void HandleTouch(const SDL_Event& event);
  void SetBack();
  void HandleController(const SDL_Event& event);
  void OpenController(int deviceIndex);
  void ReadTilt();

  int width_ = 1280, height_ = 720;
  std::map<long long, Touch> touches_;  // by SDL finger id
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  int nextFingerId_ = 0;
  bool touchesChanged_ = false;
  bool publishedTouches_ = false;  // the last list given to Input had touches
  bool keyEscape_ = false, padBack_ = false;  // Escape is down while either is
  std::string tiltSource_;  // last told to Input
};

}  // namespace engine
