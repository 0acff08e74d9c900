// Touches and the mouse on buttons: press, release, click, drags off a button, several
// fingers at once, hover, disabled buttons and repeats.
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {
class PointerTest : public vtest::UITest {
 protected:
  // A button and what it heard.
  struct Probe {
    // Points to the button, which belongs to the scene.
    Button* button = nullptr;
    int clicks = 0;
    std::vector<bool> presses, hovers;
  };
  // Builds the root on first use, then a button with a listener for each of its three events. The
  // frame at the end lets the layout place the button, so Centre() can be asked right after.
  Probe& Make(const char* name, const vec2& at, const vec2& size = vec2(100.f, 60.f)) {
    if (!root_) root_ = &Root();
    // Each probe has its own heap block because the listeners hold its address. Stored by value,
    // it would move when probes_ grows for a second button.
    auto probe = std::make_unique<Probe>();
    Probe* p = probe.get();
    p->button = &UIFactory::TextButton(root_->transform(), name, name, at, size);
    // The probe's address and a number make up the key; 0, 1 and 2 tell its three listeners apart.
    p->button->onClick.Register(ListenerKey(p, 0), [p](Button&) { ++p->clicks; });
    p->button->onPress.Register(ListenerKey(p, 1), [p](Button&, bool on) { p->presses.push_back(on); });
    p->button->onHover.Register(ListenerKey(p, 2), [p](Button&, bool on) { p->hovers.push_back(on); });
    probes_.push_back(std::move(probe));
    RunFrames(1);
    return *p;
  }
  vec2 Centre(const Probe& p) const { return p.button->target()->screenCenter(); }
  GameObject* root_ = nullptr;
  std::vector<std::unique_ptr<Probe>> probes_;
};

// Keeps one entry per finger: a known finger is updated in place, a new one goes to the end. The
// list is only a local copy until it is handed to Input::SetTouches.
void SetTouch(std::vector<Touch>& touches, int finger, const vec2& at, TouchPhase phase) {
  for (Touch& t : touches) {
    if (t.fingerId == finger) {
      t.position = at;
      t.phase = phase;
      return;
    }
  }
  touches.push_back(Touch{finger, at, vec2(0.f), phase});
}
}  // namespace

TEST_F(PointerTest, AReleaseOnTheButtonClicksAndAPressDraggedOffItDoesNot) {
  Probe& p = Make("btnStart", vec2(0.f));
  const vec2 c = Centre(p);
  Tap(c);
  EXPECT_EQ(p.clicks, 1);
  EXPECT_EQ(p.presses, (std::vector<bool>{true, false}));
  Down(c);
  EXPECT_EQ(p.button->state(), Selectable::State::Pressed);
  // 300 pixels is well past the edge of a button 100 units wide, even at 2 pixels a unit.
  MoveTo(c + vec2(300.f, 0.f));  // off the button: no longer shown pressed
  EXPECT_NE(p.button->state(), Selectable::State::Pressed);
  Up(c + vec2(300.f, 0.f));
  EXPECT_EQ(p.clicks, 1);
  EXPECT_EQ(p.presses.back(), false);
  // Back on it before letting go still clicks; a press that began elsewhere does not.
  Down(c);
  MoveTo(c + vec2(300.f, 0.f));
  MoveTo(c);
  Up(c);
  EXPECT_EQ(p.clicks, 2);
  Down(c + vec2(300.f, 0.f));
  MoveTo(c);
  Up(c);
  EXPECT_EQ(p.clicks, 2);
}

TEST_F(PointerTest, TwoFingersHoldTwoButtonsAndEachLetsGoOnItsOwn) {
  Probe& pedal = Make("btnMoveForward", vec2(300.f, -150.f));
  Probe& brake = Make("btnMoveBack", vec2(-300.f, -150.f));
  std::vector<Touch> touches;
  SetTouch(touches, 0, Centre(pedal), TouchPhase::Began);
  Input::SetTouches(touches);
  RunFrames(1);
  // Began holds for one frame, so the first finger turns stationary before the second one lands.
  SetTouch(touches, 0, Centre(pedal), TouchPhase::Stationary);
  SetTouch(touches, 1, Centre(brake), TouchPhase::Began);
  Input::SetTouches(touches);
  RunFrames(1);
  EXPECT_TRUE(pedal.button->isPressed());
  EXPECT_TRUE(brake.button->isPressed());
  SetTouch(touches, 1, Centre(brake), TouchPhase::Ended);
  Input::SetTouches(touches);
  RunFrames(1);
  // The brake's finger was added second, so the last entry is the one that ended. The pedal's
  // finger stays in the list.
  touches.pop_back();
  Input::SetTouches(touches);
  RunFrames(3);
  EXPECT_TRUE(pedal.button->isPressed());
  EXPECT_FALSE(brake.button->isPressed());
  // A single true after all those frames: holding on, or another finger letting go, sends no
  // further press event.
  EXPECT_EQ(pedal.presses, (std::vector<bool>{true}));
  EXPECT_EQ(brake.presses, (std::vector<bool>{true, false}));
  // A finger that disappears without its last event has let go where it was.
  Input::SetTouches({});
  RunFrames(1);
  EXPECT_EQ(pedal.presses, (std::vector<bool>{true, false}));
  // The finger was still on the pedal when it vanished, so the release counts as a click.
  EXPECT_EQ(pedal.clicks, 1);
}

TEST_F(PointerTest, TwoFingersOnOneButtonPressItOnceAndReleaseItWithTheLast) {
  Probe& p = Make("btnHandBrake", vec2(0.f), vec2(200.f, 100.f));
  const vec2 c = Centre(p);
  // The second finger is 40 pixels off the centre and still on the button, which is 200 units
  // wide.
  std::vector<Touch> touches{{0, c, vec2(0.f), TouchPhase::Began}, {1, c + vec2(40.f, 0.f), vec2(0.f), TouchPhase::Began}};
  Input::SetTouches(touches);
  RunFrames(1);
  // The first finger goes without an Ended phase while the second one holds on, so no release may
  // be heard yet.
  touches.erase(touches.begin());
  Input::SetTouches(touches);
  RunFrames(1);
  EXPECT_EQ(p.presses, (std::vector<bool>{true}));
  Input::SetTouches({});
  RunFrames(1);
  EXPECT_EQ(p.presses, (std::vector<bool>{true, false}));
}

TEST_F(PointerTest, TheMouseHoversAndClicksAndADisabledButtonIgnoresIt) {
  Probe& p = Make("btnShop", vec2(0.f));
  const vec2 c = Centre(p);
  Input::SetMousePosition(c);
  RunFrames(1);
  EXPECT_EQ(p.hovers, (std::vector<bool>{true}));
  EXPECT_EQ(p.button->state(), Selectable::State::Hover);
  Input::SetKey(KeyCode::Mouse0, true);
  RunFrames(1);
  Input::SetKey(KeyCode::Mouse0, false);
  RunFrames(1);
  EXPECT_EQ(p.clicks, 1);
  // Close to the window's lower left corner, far from the button in the middle.
  Input::SetMousePosition(vec2(5.f));
  RunFrames(1);
  EXPECT_EQ(p.hovers, (std::vector<bool>{true, false}));
  p.button->SetInteractable(false);
  Tap(c);
  EXPECT_EQ(p.clicks, 1);
  // The two entries are the press and release of the mouse click above.
  EXPECT_TRUE(p.presses.size() == 2u);  // nothing new
  EXPECT_EQ(p.button->state(), Selectable::State::Disabled);
}

TEST_F(PointerTest, AHeldButtonRepeatsItsClickAndTheReleaseAddsNone) {
  Probe& p = Make("btnPlus", vec2(0.f));
  p.button->repeatDelay = 0.5f;
  p.button->repeatInterval = 0.1f;
  Down(Centre(p));
  // Six repeats are due in one second: one after the 0.5 s delay and five more at 0.1 s steps. The
  // limits of 5 and 7 leave room for where the frames fall.
  RunSeconds(1.f);  // repeats at 0.5, 0.6, ... 1.0 s of holding
  Up(Centre(p));
  EXPECT_GE(p.clicks, 5);
  EXPECT_LE(p.clicks, 7);
  const int held = p.clicks;
  Tap(Centre(p));
  EXPECT_EQ(p.clicks, held + 1);  // a short tap is one click
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndAToggleGroupKeepsOneOn) {
  GameObject& root = Root();
  Slider& slider = UIFactory::HorizontalSlider(root.transform(), "sldVolume", vec2(0.f), 200.f, 0.f);
  Toggle& a = UIFactory::CheckBox(root.transform(), "tglA", "A", vec2(-100.f, 100.f), true);
  Toggle& b = UIFactory::CheckBox(root.transform(), "tglB", "B", vec2(100.f, 100.f), false);
  // Sharing a group number ties the two together, so switching b on must switch a off.
  a.group = b.group = 1;
  RunFrames(1);
  const UIRoot& ui = *root.GetComponent<UIRoot>();
  Down(ui.UiToScreen(vec2(-100.f, 0.f)));
  MoveTo(ui.UiToScreen(vec2(50.f, 0.f)));
  Up(ui.UiToScreen(vec2(50.f, 0.f)));
  // The track runs from -100 to 100, so x = 50 gives (50 + 100) / 200 = 0.75.
  EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
  EXPECT_NEAR(slider.thumb()->localPosition().x, 50.f, 0.5f);
  Tap(b.target()->screenCenter());
  EXPECT_FALSE(a.value());
  EXPECT_TRUE(b.value());
  Tap(b.target()->screenCenter());  // the one that is on stays on
  EXPECT_TRUE(b.value());
  EXPECT_FLOAT_EQ(a.checkmark()->alpha(), 0.f);
}
