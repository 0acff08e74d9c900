/*
 * Feeds hand-built SDL events to the backend and checks what game code then reads from Input. The
 * events of a frame go in through HandleEvent, EndOfEvents closes the batch, and one engine frame
 * runs before anything is read. Input's state is static and outlasts a test, so the fixture resets
 * it on both sides. The 800 by 600 window set there is the basis of the expected pixel positions.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// The event starts zeroed, so fields left unset here read as 0 in the backend.
SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y running down, not as
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputBackendTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    App::AddSystem(std::make_shared<InputSystem>());
    backend_.SetWindowSize(800, 600);
  }
  void TearDown() override {
    Input::Reset();
    EngineTest::TearDown();
  }
  // One frame: events arrive, then the frame reads them.
  void Frame(std::initializer_list<SDL_Event> events) {
    for (const auto& e : events) backend_.HandleEvent(e);
    // This runs for an empty list too; the touch test relies on that to advance phases in frames
    // without events.
    backend_.EndOfEvents();
    RunFrames(1);
  }
  SdlInputBackend backend_;
};
}  // namespace

TEST_F(SdlInputBackendTest, KeysGiveDownHoldAndUpEdgesAndIgnoreRepeats) {
  Frame({Key(SDLK_w, true)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  // A held key arrives as further key-down events with the repeat flag set; taking one as a press
  // would raise a second down edge.
  Frame({Key(SDLK_w, true, true)});
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  Frame({Key(SDLK_w, false)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  // Pressed and released within one frame still counts as a press.
  Frame({Key(SDLK_SPACE, true), Key(SDLK_SPACE, false)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_ESCAPE), KeyCode::Escape);
  // Android's back button shares the Escape key, and a key without a mapping, such as F13, gives
  // None.
  EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape);
  EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_F13), KeyCode::None);
}

TEST_F(SdlInputBackendTest, MouseIsMeasuredFromTheBottomLeftAndTouchMiceAreIgnored) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 50;
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_RIGHT;
  press.button.x = 100;
  press.button.y = 50;
  Frame({move, press});
  // SDL counts rows from the top: row 50 of 600 becomes 600 - 1 - 50 = 549.
  EXPECT_EQ(Input::mousePosition(), vec2(100, 549));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  SDL_Event fromTouch = move;
  // SDL can also report a touch as mouse motion under this id; if it were accepted, x would jump
  // to 700.
  fromTouch.motion.which = SDL_TOUCH_MOUSEID;
  fromTouch.motion.x = 700;
  Frame({fromTouch});
  EXPECT_EQ(Input::mousePosition(), vec2(100, 549));
}

TEST_F(SdlInputBackendTest, TouchesGoThroughBeganMovedStationaryAndEnded) {
  Frame({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f)});
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  // SDL's id 77 becomes the small index 0, and the position is 0.25 * 800 = 200 by (1 - 0.75) *
  // 600 = 150.
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.position, vec2(200, 150));
  Frame({});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Frame({Finger(SDL_FINGERMOTION, 77, 0.5f, 0.75f), Finger(SDL_FINGERDOWN, 78, 0.9f, 0.1f)});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From x = 200 to 0.5 * 800 = 400, with y unchanged.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, vec2(200, 0));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Frame({Finger(SDL_FINGERUP, 77, 0.5f, 0.75f)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame({Finger(SDL_FINGERUP, 78, 0.9f, 0.1f)});
  // Finger 77 was listed for the frame in which it ended and is gone now; 78 is still here in its
  // own Ended frame.
  ASSERT_EQ(Input::touchCount(), 1);
  Frame({});
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputBackendTest, ControllerSticksTriggersAndButtonsMapToTheEngineAxesAndKeys) {
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32768;  // pushed up
  SDL_Event trigger{};
  trigger.type = SDL_CONTROLLERAXISMOTION;
  trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  trigger.caxis.value = 16384;
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  SDL_Event dpad{};
  dpad.type = SDL_CONTROLLERBUTTONDOWN;
  dpad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  Frame({axis, trigger, button, dpad});
  // SDL's stick y is negative upwards, so the sign flips and full deflection gives exactly 1.
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftY), 1.f);
  // 16384 of 32767 is just over one half.
  EXPECT_NEAR(Input::GetAxis(GamepadAxis::RightTrigger), 0.5f, 1e-3f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
}

TEST_F(SdlInputBackendTest, TheGamepadsBIsTheBackKeyAndEscapeStaysDownWhileEitherIsHeld) {
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  Frame({b});
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton1));
  Frame({Key(SDLK_ESCAPE, true)});
  SDL_Event up = b;
  up.type = SDL_CONTROLLERBUTTONUP;
  Frame({up});
  // Two sources hold Escape at this point, so releasing one must not release the key.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "the keyboard's Escape is still held";
  Frame({Key(SDLK_ESCAPE, false)});
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}
