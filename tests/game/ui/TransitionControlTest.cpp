// Screen transitions: the order of the four hooks around show and hide, the timing and end
// values of the alpha, position and scale transitions, and screens whose transition is
// interrupted by the opposite one.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "ui/effects/transitions/PositionTransition.h"
#include "ui/effects/transitions/ScaleTransition.h"

using engine::GameObject;
using engine::vec3;
using Hooks = std::vector<std::string>;

namespace {
class SpecialEffectControlTest : public vtest::ScreenTest {
 protected:
  // The effect object is registered before it has a sprite. The sprite is the widget that the
  // effect fades, and AlphaOf reads the alpha back through the effect, so both must sit on the
  // same object.
  UISpecialEffectAlpha& FadingSprite(vtest::UITestScreen& screen, float duration) {
    auto& alpha = AddEffect<UISpecialEffectAlpha>(screen, duration);
    alpha.gameObject().AddComponent<engine::Sprite>();
    return alpha;
  }
  static float AlphaOf(UISpecialEffectAlpha& effect) { return effect.widget()->alpha(); }
};
}  // namespace

TEST_F(SpecialEffectControlTest, ScreenWithoutTransitionsRunsBothHooksInTheSameCall) {
  auto& screen = MakeScreen("UIPopup");
  SpecialEffectControl::SetActive(&screen.gameObject(), true);
  // ASSERT stops the test if a hook is missing, since calls is indexed right after. No frame runs
  // between SetActive and the check, so both hooks must come from within that call.
  ASSERT_EQ(screen.Hooks(), (Hooks{"ShowFront", "ShowBack"}));
  EXPECT_TRUE(screen.calls[0].active) << "show front runs on a switched-on screen";
  SpecialEffectControl::SetActive(&screen.gameObject(), false);
  ASSERT_EQ(screen.Hooks(), (Hooks{"ShowFront", "ShowBack", "HideFront", "HideBack"}));
  EXPECT_TRUE(screen.calls[2].active) << "hide front runs while the screen is still visible";
  EXPECT_FALSE(screen.calls[3].active) << "hide back runs after the screen is switched off";
}

TEST_F(SpecialEffectControlTest, HidingWithDestroyRemovesTheScreenAndPlainObjectsAreSwitched) {
  auto& screen = MakeScreen("UIPopup");
  // The Ref reads as null once its object is destroyed. The plain screen reference does not follow
  // that and must not be used after the hide.
  engine::Ref<GameObject> popup(&screen.gameObject());
  SpecialEffectControl::SetActive(popup.get(), true);
  // The last argument asks for the screen to be destroyed once hidden; the frame after it gives
  // the removal time to happen.
  SpecialEffectControl::SetActive(popup.get(), false, true);
  RunFrames(1);
  EXPECT_EQ(popup.get(), nullptr);

  // Without a SpecialEffectControl the object is simply switched on or off.
  GameObject& plain = GameObject::Create("Plain");
  SpecialEffectControl::SetActive(&plain, false);
  EXPECT_FALSE(plain.activeSelf());
  SpecialEffectControl::SetActive(&plain, true);
  EXPECT_TRUE(plain.activeSelf());
  SpecialEffectControl::SetActive(nullptr, true);  // nothing happens
}

TEST_F(SpecialEffectControlTest, AlphaShowTakesItsDurationThenTheBackHookComesOnce) {
  auto& screen = MakeScreen("UIPopup");
  auto& alpha = FadingSprite(screen, 1.f);
  auto* control = screen.GetComponent<SpecialEffectControl>();
  SpecialEffectControl::SetActive(&screen.gameObject(), true);
  // Checked before any frame runs: the fade has to set its starting value at once, or the sprite
  // would be seen at full strength first.
  EXPECT_FLOAT_EQ(AlphaOf(alpha), 0.f);
  RunSeconds(0.5f);
  // Half of a 1 s fade gives 0.5; the tolerance of 0.02 is a little more than one frame's step of
  // 1 / 60.
  EXPECT_NEAR(AlphaOf(alpha), 0.5f, 0.02f);
  EXPECT_EQ(control->state(), SpecialEffectControl::State::Showing);
  EXPECT_EQ(screen.Hooks(), (Hooks{"ShowFront"}));
  // Brings the total to 1.02 s, just past the end of the fade.
  RunSeconds(0.52f);
  EXPECT_FLOAT_EQ(AlphaOf(alpha), 1.f);
  EXPECT_EQ(control->state(), SpecialEffectControl::State::Shown);
  // A further second in which a hook fired again by mistake would show up as an extra entry.
  RunSeconds(1.f);
  EXPECT_EQ(screen.Hooks(), (Hooks{"ShowFront", "ShowBack"}));
}

TEST_F(SpecialEffectControlTest, HideReadsTheCurveBackwardsAndEndsSwitchedOff) {
  auto& screen = MakeScreen("UIPopup");
  auto& alpha = FadingSprite(screen, 1.f);
  alpha.animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  // Turns off only the show's animation; the hide below still runs for its full second.
  alpha.isStart = false;
  SpecialEffectControl::SetActive(&screen.gameObject(), true);
  EXPECT_FLOAT_EQ(AlphaOf(alpha), 1.f) << "a show without animation jumps to its end";
  EXPECT_EQ(screen.Hooks(), (Hooks{"ShowFront", "ShowBack"}));
  SpecialEffectControl::SetActive(&screen.gameObject(), false);
  RunSeconds(0.25f);
  // A quarter of the way into the hide the curve is read at 1 - 0.25 = 0.75, so the sprite leaves
  // along the same path by which it would have come.
  EXPECT_NEAR(AlphaOf(alpha), alpha.animationCurve.Evaluate(0.75f), 0.02f);
  EXPECT_TRUE(screen.gameObject().activeSelf());
  // The total is now 1.05 s, past the 1 s hide. The screen stays switched on until then, as the
  // check before this one shows.
  RunSeconds(0.8f);
  EXPECT_FLOAT_EQ(AlphaOf(alpha), 0.f);
  EXPECT_FALSE(screen.gameObject().activeSelf());
  EXPECT_EQ(screen.Hooks().back(), "HideBack");
}

TEST_F(SpecialEffectControlTest, PositionHidesOnToItsGoPositionAndScaleBackToFrom) {
  // What is left after a hide, with and without animation. The slide ends at its exit point either
  // way, but the scale returns to 0 only when its hide is animated and otherwise stays at 1.
  struct Case {
    bool animatedHide;
    vec3 positionAfterHide, scaleAfterHide;
  };
  // An instant hide leaves a slide at its exit point and a scale at its shown value.
  for (const Case& c : {Case{true, vec3(300.f, 0.f, 0.f), vec3(0.f)}, Case{false, vec3(300.f, 0.f, 0.f), vec3(1.f)}}) {
    auto& screen = MakeScreen("UIPanel");
    auto& slide = AddEffect<UISpecialEffectPosition>(screen, 0.5f);
    slide.fromPosition = vec3(-300.f, 0.f, 0.f);
    slide.goPosition = vec3(300.f, 0.f, 0.f);
    // The scale sits on the screen root and the slide on a child, so each effect has a transform
    // of its own.
    auto& grow = AddEffect<UISpecialEffectScale>(screen, 0.2f, true);
    slide.isEnd = grow.isEnd = c.animatedHide;
    SpecialEffectControl::SetActive(&screen.gameObject(), true);
    RunSeconds(0.25f);
    // Half of the 0.5 s slide from -300 to 0 is -150. The 0.2 s scale is already done at this
    // point, so it is compared exactly.
    EXPECT_NEAR(slide.transform().localPosition().x, -150.f, 6.f);
    EXPECT_EQ(grow.transform().localScale(), vec3(1.f));
    RunSeconds(0.3f);
    EXPECT_EQ(slide.transform().localPosition(), vec3(0.f));
    SpecialEffectControl::SetActive(&screen.gameObject(), false);
    // Longer than the slide's 0.5 s, the slower of the two, so an animated hide is over before the
    // values are read.
    RunSeconds(0.6f);
    EXPECT_EQ(slide.transform().localPosition(), c.positionAfterHide) << "animated hide: " << c.animatedHide;
    EXPECT_EQ(grow.transform().localScale(), c.scaleAfterHide) << "animated hide: " << c.animatedHide;
    EXPECT_FALSE(screen.gameObject().activeSelf());
  }
}

TEST_F(SpecialEffectControlTest, InterruptedTransitionEndsFullyShownOrSwitchedOff) {
  // Two runs: a show broken off by a hide, and a hide broken off by a show. In both the later
  // request has to decide the final state.
  struct Case {
    bool first, second;  // the transition started, then the one that interrupts it after 0.3 s
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    auto& screen = MakeScreen("UIPopup");
    // Lasting 0.5 s and 0.8 s, both transitions are still under way when the second call comes at
    // 0.3 s, each at a different share of its course.
    auto& alpha = FadingSprite(screen, 0.5f);
    auto& grow = AddEffect<UISpecialEffectScale>(screen, 0.8f);
    // A hide can only be interrupted on a screen that is up, so this one is first shown to the
    // end: 1 s covers the longer 0.8 s.
    if (!c.first) {
      SpecialEffectControl::SetActive(&screen.gameObject(), true);
      RunSeconds(1.f);
    }
    SpecialEffectControl::SetActive(&screen.gameObject(), c.first);
    RunSeconds(0.3f);
    SpecialEffectControl::SetActive(&screen.gameObject(), c.second);
    // Again longer than 0.8 s, so whichever way the second transition runs, it has finished.
    RunSeconds(1.f);
    auto* control = screen.GetComponent<SpecialEffectControl>();
    // Only the last hook is compared, not the whole list: it must belong to the second transition
    // and not to the one broken off.
    if (c.second) {
      EXPECT_EQ(control->state(), SpecialEffectControl::State::Shown);
      EXPECT_FLOAT_EQ(AlphaOf(alpha), 1.f);
      EXPECT_EQ(grow.transform().localScale(), vec3(1.f));
      EXPECT_EQ(screen.Hooks().back(), "ShowBack");
    } else {
      EXPECT_EQ(control->state(), SpecialEffectControl::State::Inactive);
      EXPECT_FALSE(screen.gameObject().activeSelf());
      EXPECT_EQ(screen.Hooks().back(), "HideBack");
    }
  }
}

TEST_F(SpecialEffectControlTest, TransitionsAddedToOneObjectOneAfterTheOtherAllCount) {
  auto& screen = MakeScreen("UIPopup");
  GameObject& panel = GameObject::Create("Panel", &screen.transform());
  auto* control = screen.GetComponent<SpecialEffectControl>();
  panel.AddComponent<UISpecialEffectScale>().durationTime = 0.2f;
  // The panel is handed over once for each effect. The second call has to pick up the slide added
  // since the first, although the control already knows the object.
  control->AddEffectObject(panel);
  auto& slow = panel.AddComponent<UISpecialEffectPosition>();
  slow.durationTime = 0.6f;
  control->AddEffectObject(panel);
  SpecialEffectControl::SetActive(&screen.gameObject(), true);
  // At 0.4 s the 0.2 s scale is over but the 0.6 s slide is not, so the back hook must wait. At
  // 0.7 s both are done and it has come once.
  RunSeconds(0.4f);
  EXPECT_EQ(screen.Hooks(), (Hooks{"ShowFront"})) << "the slower transition is still running";
  RunSeconds(0.3f);
  EXPECT_EQ(screen.Hooks(), (Hooks{"ShowFront", "ShowBack"}));
}
