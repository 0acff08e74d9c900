/*
 * Merges the right mouse button and the gamepad's right stick into one held state, one thumb
 * position and a release flag, all kept in a shared LookState. Update has to run before
 * ReleasedThisFrame and Stick are read, or they return an earlier frame's result.
 */
#include "cameras/CarCameraLookInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::CarCameraLookInput, &CarCameraLookInput::Reset);
struct LookState {
  int frame = -1;
  bool held = false, released = false, mouse = false;
  engine::vec2 pressAt{0.f}, stick{0.f};
  float stickRest = 0.f;  // seconds the gamepad stick has been centred
};
LookState& State() {
  static LookState state;
  return state;
}
}  // namespace

bool CarCameraLookInput::Update() {
  using engine::Input;
  LookState& s = State();
  // A second pass in the same frame would find held already updated and lose the release.
  if (s.frame == engine::Time::frameCount()) return s.held;
  s.frame = engine::Time::frameCount();
  const bool was = s.held;
  if (Input::GetMouseButtonDown(1)) {
    s.mouse = true;
    s.pressAt = Input::mousePosition();
  }
  if (s.mouse && Input::GetMouseButton(1)) {
    // A drag of 100 pixels to the right gives an x of 0.5.
    s.stick = glm::clamp((Input::mousePosition() - s.pressAt) / kPixelsPerFull, engine::vec2(-1.f), engine::vec2(1.f));
    s.held = true;
  } else {
    s.mouse = false;
    const engine::vec2 pad(Input::GetAxis(engine::GamepadAxis::RightX), Input::GetAxis(engine::GamepadAxis::RightY));
    const bool pushed = glm::length(pad) > kDeadZone;
    s.stickRest = pushed ? 0.f : s.stickRest + engine::Time::unscaledDeltaTime();
    // A centred stick keeps its last deflection, so the view does not jump back during the rest
    // time.
    if (pushed) s.stick = pad;
    // Letting go of the mouse button ends the hold at once, without the rest time.
    s.held = pushed || (was && s.stickRest < kStickRelease && !Input::GetMouseButtonUp(1));
  }
  s.released = was && !s.held;
  return s.held;
}

bool CarCameraLookInput::ReleasedThisFrame() { return State().released; }

engine::vec2 CarCameraLookInput::Stick() { return State().stick; }

void CarCameraLookInput::Reset() { State() = LookState{}; }
