// The interface's script commands: taps, holds and drags by object path, the back key, and
// printing a widget; a widget a player could not touch is refused with the reason.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {
class UIScriptTest : public vtest::UITest {
 protected:
  // Builds one widget for each situation the commands must tell apart: a working button, a
  // disabled one, one inside a closed shop, a slider, and a popup that can cover them all. The
  // closing frame lays them out before a script looks for them.
  void SetUp() override {
    UITest::SetUp();
    GameObject& root = Root();
    main_ = &UIFactory::Group(root.transform(), "UIMain");
    start_ = &UIFactory::TextButton(main_->transform(), "btnStart", "START", vec2(0.f, 100.f), vec2(120.f, 40.f));
    start_->onClick.Register(ListenerKey(this, 0), [this](Button&) { ++starts_; });
    start_->onPress.Register(ListenerKey(this, 1), [this](Button&, bool on) { pressed_ = on; });
    locked_ = &UIFactory::TextButton(main_->transform(), "btnLocked", "LOCKED", vec2(0.f, 40.f), vec2(120.f, 40.f));
    locked_->SetInteractable(false);
    GameObject& shop = UIFactory::Group(main_->transform(), "UIShop");
    UIFactory::TextButton(shop.transform(), "btnBuy", "BUY", vec2(0.f, -20.f), vec2(120.f, 40.f));
    shop.SetActive(false);
    slider_ = &UIFactory::HorizontalSlider(main_->transform(), "sldVolume", vec2(0.f, -100.f), 200.f, 0.f);
    popup_ = &UIFactory::Group(root.transform(), "UIPopup");
    // 900 x 600 units is more than a 16:9 window shows (853 x 480), so the sheet covers
    // everything. The Button on it makes it take presses in place of what lies below.
    UIFactory::Sliced(popup_->transform(), "btnScreen", "Ui_White", vec2(0.f), vec2(900.f, 600.f), vec4(0.f, 0.f, 0.f, 0.5f), 50)
        .gameObject()
        .AddComponent<Button>();
    // Stays off until a test wants the widgets below to be covered.
    popup_->SetActive(false);
    RunFrames(1);
  }
  // Each script gets a fresh runner, so Error() and PrintedText() speak of the last script alone.
  bool Run(const std::string& script) {
    runner_ = ScriptRunner();
    return runner_.RunText(script);
  }
  GameObject* main_ = nullptr;
  GameObject* popup_ = nullptr;
  Button* start_ = nullptr;
  Button* locked_ = nullptr;
  Slider* slider_ = nullptr;
  ScriptRunner runner_;
  int starts_ = 0;
  bool pressed_ = false;
};
}  // namespace

TEST_F(UIScriptTest, TapHoldAndDragActThroughTheRealHitTest) {
  ASSERT_TRUE(Run("tap-widget UIRoot/UIMain/btnStart")) << runner_.Error();
  EXPECT_EQ(starts_, 1);
  bool heldDuring = false;
  // pressed_ keeps just the latest state and is false again once the script returns. This extra
  // listener remembers that a press did happen in between; its own key, 2, leaves the fixture's
  // listeners in place.
  start_->onPress.Register(ListenerKey(this, 2), [&](Button&, bool on) { heldDuring = heldDuring || on; });
  ASSERT_TRUE(Run("hold-widget UIRoot/UIMain/btnStart 0.5")) << runner_.Error();
  EXPECT_TRUE(heldDuring);
  EXPECT_FALSE(pressed_);
  // One click from the tap and one more from the release that ends the hold.
  EXPECT_EQ(starts_, 2);
  // The slider starts at 0, but the drag begins at the widget's middle. The press alone brings it
  // to 0.5, and 50 of 200 units add 0.25.
  ASSERT_TRUE(Run("drag-widget UIRoot/UIMain/sldVolume 50 0 0.25")) << runner_.Error();
  EXPECT_NEAR(slider_->value(), 0.75f, 0.02f);  // from the middle, a quarter of 200 units to the right
}

TEST_F(UIScriptTest, WidgetsAPlayerCouldNotTouchAreRefusedWithTheReason) {
  // Each reason is looked for as a part of the error text, so the runner may put more around it.
  // The inf and nan cases are spellings a number parser may accept, and 1e30 is an ordinary finite
  // number, yet all three must be refused.
  const struct {
    const char* script;
    const char* reason;
  } cases[] = {
      {"tap-widget UIRoot/UIMain/UIShop/btnBuy", "UIRoot/UIMain/UIShop/btnBuy is hidden (UIRoot/UIMain/UIShop is switched off)"},
      {"tap-widget UIRoot/UIMain/btnLocked", "UIRoot/UIMain/btnLocked is disabled"},
      {"tap-widget UIRoot/UIMain/btnNowhere", "no object at UIRoot/UIMain/btnNowhere"},
      {"tap-widget UIRoot/UIMain", "UIRoot/UIMain has no widget"},
      {"hold-widget UIRoot/UIMain/btnStart soon", "not a duration"},
      {"hold-widget UIRoot/UIMain/btnStart inf", "not a duration"},
      {"drag-widget UIRoot/UIMain/sldVolume nan 0 0.25", "DX and DY are numbers"},
      {"drag-widget UIRoot/UIMain/sldVolume 1e30 0 0.25", "DX and DY are numbers"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Run(c.script)) << c.script;
    EXPECT_NE(runner_.Error().find(c.reason), std::string::npos) << runner_.Error();
  }
  // The button itself is unchanged and could be tapped before; only the popup over it makes the
  // same command fail.
  popup_->SetActive(true);
  EXPECT_FALSE(Run("tap-widget UIRoot/UIMain/btnStart"));
  EXPECT_NE(runner_.Error().find("is covered by UIRoot/UIPopup/btnScreen"), std::string::npos) << runner_.Error();
  // A refused command must not have clicked on its way to the error.
  EXPECT_EQ(starts_, 0);
}

TEST_F(UIScriptTest, PrintWidgetTellsWhatAPlayerSeesAndPressBackRaisesTheBackKey) {
  Sprite& lamp = UIFactory::Image(main_->transform(), "state", "Light_green", vec2(200.f, 0.f), vec2(20.f));
  lamp.SetType(Sprite::Type::Filled);
  lamp.SetFillAmount(0.5f);
  lamp.SetAlpha(0.5f);
  // Three kinds of widget in one script: a plain sprite, a disabled button and a button's text.
  ASSERT_TRUE(Run("print widget UIRoot/UIMain/state\nprint widget UIRoot/UIMain/btnLocked\n"
                  "print widget UIRoot/UIMain/btnStart/Label"))
      << runner_.Error();
  // The whole text is compared, so the order of the fields and the number format count too. The
  // fields depend on the widget: the button adds "focused", and the label has "text" where the
  // others have "sprite" and "fill". The locked button shows "enabled" false while its alpha stays
  // 1.
  EXPECT_EQ(runner_.PrintedText(),
            "widget UIRoot/UIMain/state: {\"path\": \"UIRoot/UIMain/state\", \"active\": true, \"enabled\": true, "
            "\"alpha\": 0.5, \"sprite\": \"Light_green\", \"fill\": 0.5}\n"
            "widget UIRoot/UIMain/btnLocked: {\"path\": \"UIRoot/UIMain/btnLocked\", \"active\": true, \"enabled\": false, "
            "\"alpha\": 1, \"sprite\": \"Ui_RoundRect\", \"fill\": 1, \"focused\": false}\n"
            "widget UIRoot/UIMain/btnStart/Label: {\"path\": \"UIRoot/UIMain/btnStart/Label\", \"active\": true, "
            "\"enabled\": true, \"alpha\": 1, \"text\": \"START\"}\n");
  int backs = 0;
  ui_->onBack.Register(ListenerKey(this, 9), [&] { ++backs; });
  ASSERT_TRUE(Run("press-back"));
  EXPECT_EQ(backs, 1);
  // The command lets go of the key again before the script ends; a key left down would carry over
  // into later frames.
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}
