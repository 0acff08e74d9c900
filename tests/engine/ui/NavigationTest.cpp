// Keyboard and gamepad control: arrows move the focus, Enter clicks, the top popup's
// buttons are the only ones reached, a slider with the focus takes the arrows.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {
class NavigationTest : public vtest::UITest {
 protected:
  void Key(KeyCode k) {
    Input::SetKey(k, true);
    RunFrames(1);
    Input::SetKey(k, false);
    RunFrames(1);
  }
};
}  // namespace

TEST_F(NavigationTest, ArrowsMoveTheFocusToTheNearestButtonThatWayAndEnterClicksIt) {
  GameObject& root = Root();
  // A 2 x 2 block and one far right.
  Button& a = UIFactory::TextButton(root.transform(), "A", "A", vec2(-100.f, 50.f), vec2(80.f, 40.f));
  Button& b = UIFactory::TextButton(root.transform(), "B", "B", vec2(100.f, 50.f), vec2(80.f, 40.f));
  Button& c = UIFactory::TextButton(root.transform(), "C", "C", vec2(-100.f, -50.f), vec2(80.f, 40.f));
  Button& d = UIFactory::TextButton(root.transform(), "D", "D", vec2(100.f, -50.f), vec2(80.f, 40.f));
  Button& pedal = UIFactory::TextButton(root.transform(), "Pedal", "P", vec2(0.f, -180.f), vec2(80.f, 40.f));
  pedal.navigable = false;
  int clicks = 0;
  d.onClick.Register(ListenerKey(&d, 0), [&](Button&) { ++clicks; });
  RunFrames(1);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(ui_->focused(), &a);  // the first arrow takes the top left
  EXPECT_EQ(a.state(), Selectable::State::Hover);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(ui_->focused(), &b);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(ui_->focused(), &d);
  Key(KeyCode::DownArrow);  // the pedal does not take the focus
  EXPECT_EQ(ui_->focused(), &d);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(ui_->focused(), &c);
  Key(KeyCode::RightArrow);
  Input::SetKey(KeyCode::JoystickButton0, true);  // the gamepad's A
  RunFrames(1);
  EXPECT_EQ(d.state(), Selectable::State::Pressed);
  Input::SetKey(KeyCode::JoystickButton0, false);
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
  Key(KeyCode::Return);
  EXPECT_EQ(clicks, 2);
}

TEST_F(NavigationTest, APopupKeepsTheFocusAmongItsOwnButtonsAndASliderTakesItsArrows) {
  GameObject& root = Root();
  Button& under = UIFactory::TextButton(root.transform(), "Under", "U", vec2(-200.f, 0.f), vec2(80.f, 40.f));
  GameObject& popup = UIFactory::Group(root.transform(), "Popup");
  UIFactory::Sliced(popup.transform(), "Dim", "Ui_White", vec2(0.f), vec2(900.f, 500.f), vec4(0.f, 0.f, 0.f, 0.4f), 10);
  Button& ok = UIFactory::TextButton(popup.transform(), "Ok", "OK", vec2(0.f, 60.f), vec2(80.f, 40.f), vec4(1.f), 11);
  Slider& volume = UIFactory::HorizontalSlider(popup.transform(), "Volume", vec2(0.f, -40.f), 200.f, 0.5f, 11);
  volume.steps = 5;
  RunFrames(1);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(ui_->focused(), &ok);  // under the popup's dim layer "Under" cannot be reached
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(ui_->focused(), &ok);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(ui_->focused(), &volume);
  Key(KeyCode::RightArrow);
  EXPECT_FLOAT_EQ(volume.value(), 0.75f);
  Key(KeyCode::UpArrow);
  EXPECT_EQ(ui_->focused(), &ok);
  popup.SetActive(false);
  RunFrames(1);
  EXPECT_EQ(ui_->focused(), nullptr);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(ui_->focused(), &under);
}
