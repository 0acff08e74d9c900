// Button press effects, the frozen tint and the bars that grow: what a player sees when a
// press is cut short, held, or a bar changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "support/GameTest.h"
#include "ui/effects/ButtonEffectAngle.h"
#include "ui/effects/ButtonEffectScale.h"
#include "ui/effects/ButtonEffectShape.h"
#include "ui/effects/KeepButtonColor.h"
#include "ui/effects/UISpriteDynamic.h"

using engine::GameObject;
using engine::vec2;
using engine::vec3;

namespace {
// Runs a call once inside the next frame's updates, where the game calls such things.
class CallInUpdate : public engine::Behaviour {
 public:
  std::function<void()> call;
  void Update() override {
    // The member is emptied before the function runs, so it runs once, and a function that stores
    // a new call here keeps it for a later frame.
    if (call) std::exchange(call, nullptr)();
  }
};

class ButtonEffectsTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    engine::DeviceInfo::SetScreenSize(1280, 720);
    root_ = &engine::UIFactory::Root("UIRoot");
  }
  engine::Button& MakeButton(const char* name) {
    return engine::UIFactory::TextButton(root_->transform(), name, "GO", vec2(0.f), vec2(100.f, 40.f));
  }
  // Goes through UISystem at the middle of the button's widget instead of calling the effect, so a
  // frame has to run before the press or release shows.
  void Pointer(engine::Button& b, bool down) {
    engine::UISystem::Instance()->SetScriptPointer(1000, b.target()->screenCenter(), down);
  }
  GameObject* root_ = nullptr;
};
}  // namespace

TEST_F(ButtonEffectsTest, ScaleButtonCutShortReturnsFromHalfWayWithoutAJump) {
  engine::Button& button = MakeButton("btnGo");
  auto& effect = button.gameObject().AddComponent<ButtonEffectScale>();
  RunFrames(1);
  Pointer(button, true);
  // Samples the scale once a frame, three frames pressed and twelve released, so both the lowest
  // point and every step between frames can be checked.
  std::vector<float> seen;
  for (int frame = 0; frame < 3; ++frame) {  // 0.05 s
    RunFrames(1);
    seen.push_back(effect.transform().localScale().x);
  }
  Pointer(button, false);
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames(1);
    seen.push_back(effect.transform().localScale().x);
  }
  const float lowest = *std::min_element(seen.begin(), seen.end());
  // Three of the six frames of a full press cover half of the 0.1 travel: 1 - 0.05 = 0.95. The
  // tolerance is less than one frame's step of about 0.0167.
  EXPECT_NEAR(lowest, 0.95f, 0.012f) << "half of the way from 1 to 0.9";
  for (size_t i = 1; i < seen.size(); ++i) {
    // A full press moves 0.1 in six frames, so no frame may move more than 0.1 / 6. A release that
    // started again from 0.9 would move 0.05 at once and fail here.
    EXPECT_LE(std::abs(seen[i] - seen[i - 1]), 0.1f / 6.f + 1e-4f) << "no jump at frame " << i;
  }
  EXPECT_FLOAT_EQ(seen.back(), 1.f);
}

TEST_F(ButtonEffectsTest, ShapeButtonHeldReachesItsPressedShape) {
  engine::Button& button = MakeButton("btnShape");
  auto& effect = button.gameObject().AddComponent<ButtonEffectShape>();
  effect.fromShape = vec2(100.f, 40.f);
  effect.toShape = vec2(90.f, 36.f);
  RunFrames(1);
  Pointer(button, true);
  RunSeconds(0.25f);
  // Half of the way from 100 to 90 after 0.25 s is 95; the tolerance leaves room for one whole
  // unit.
  EXPECT_NEAR(button.target()->width(), 95.f, 1.01f);
  RunSeconds(0.3f);
  // Compared exactly: the effect has to land on its end shape, not merely come near it.
  EXPECT_EQ(button.target()->size(), vec2(90.f, 36.f));
  Pointer(button, false);
  RunSeconds(0.6f);
  EXPECT_EQ(button.target()->size(), vec2(100.f, 40.f));
}

TEST_F(ButtonEffectsTest, AngleButtonTurnsAtOnceFromRestAndEasesBack) {
  engine::Button& button = MakeButton("btnAngle");
  auto& effect = button.gameObject().AddComponent<ButtonEffectAngle>();
  effect.toEulerAngles = vec3(0.f, 0.f, 20.f);
  RunFrames(1);
  // The effect is called directly here. One frame is enough to reach the full 20 degrees, whereas
  // the way back takes about half a second and passes 10 degrees after 0.25 s.
  effect.OnPress(true);
  RunFrames(1);
  EXPECT_NEAR(effect.transform().localEulerAngles().z, 20.f, 1e-3f);
  EXPECT_FALSE(effect.enabled()) << "it switches itself off when done";
  effect.OnPress(false);
  RunSeconds(0.25f);
  EXPECT_NEAR(effect.transform().localEulerAngles().z, 10.f, 1.f);
  RunSeconds(0.3f);
  EXPECT_NEAR(effect.transform().localEulerAngles().z, 0.f, 1e-3f);

  GameObject& bare = GameObject::Create("NoSprite");
  auto& orphan = bare.AddComponent<ButtonEffectAngle>();
  EXPECT_FALSE(orphan.enabled()) << "without a sprite it switches itself off";
}

TEST_F(ButtonEffectsTest, KeptColourDoesNotChangeWhenPressedOrDisabled) {
  engine::Button& button = MakeButton("btnKeep");
  // The component is added while the button is off and comes on with it. No frame runs before the
  // colours are compared, so they must already be equal when SetActive(true) returns.
  button.gameObject().SetActive(false);
  button.gameObject().AddComponent<KeepButtonColor>();
  button.gameObject().SetActive(true);
  const engine::vec4 normal = button.normalColor;
  EXPECT_EQ(button.pressedColor, normal);
  EXPECT_EQ(button.hoverColor, normal);
  EXPECT_EQ(button.disabledColor, normal);
  Pointer(button, true);
  // Held for several frames, so that a colour change that fades in would also be noticed.
  RunSeconds(0.3f);
  EXPECT_EQ(button.target()->color(), normal);
  Pointer(button, false);
  RunFrames(1);
}

TEST_F(ButtonEffectsTest, DynamicBarPassesHalfWayAtHalfTimeAndEndsOnTheValue) {
  GameObject& go = GameObject::Create("Bar", &root_->transform());
  auto& bar = go.AddComponent<UISpriteDynamic>("Bar_fill");
  // The qualified call goes past UISpriteDynamic's own SetWidth and puts the bar at 20 at once;
  // the later bar.SetWidth(60) is the one that grows over time.
  bar.Widget::SetWidth(20.f);
  go.AddComponent<CallInUpdate>().call = [&bar] { bar.SetWidth(60.f); };
  RunFrames(1);  // the call's own frame: the first step
  // One frame has already run, so this brings the total to 0.1 s. Half of the way from 20 to 60 is
  // 40, checked within 2 units.
  RunSeconds(0.1f - kFrame);
  EXPECT_GE(bar.width(), 38.f);
  EXPECT_LE(bar.width(), 42.f);
  RunSeconds(0.12f);
  EXPECT_FLOAT_EQ(bar.width(), 60.f);
  EXPECT_EQ(bar.width(), std::floor(bar.width())) << "whole units";
}
