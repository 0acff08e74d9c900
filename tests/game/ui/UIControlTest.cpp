// The screen controller: Escape routed to the screen on top with its 0.3 s hold after every
// open and close, the return stack, and the first screen of "Main" by the load type.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "frame/NameTables.h"
#include "ui/UIControl.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;

namespace {
// A screen whose Escape closes it, registered while it is open.
class EscapeScreen : public vtest::UITestScreen {
 public:
  int escapes = 0;
  void HelpShowFront() override {
    UITestScreen::HelpShowFront();
    // Each open screen of this kind holds one entry on the control's Escape stack: it goes on here
    // when the screen shows and comes off in HelpHideFront.
    UIControl::Of(*this)->RegisterOnEscListener(this, &EscapeScreen::OnEscape);
  }
  void HelpHideFront() override {
    UITestScreen::HelpHideFront();
    UIControl::Of(*this)->UnRegisterOnEscListener(this, &EscapeScreen::OnEscape);
  }
  // Closes through SpecialEffectControl, as the other test closes do, so that the hide hooks run
  // and the handler leaves the stack.
  void OnEscape() {
    ++escapes;
    SpecialEffectControl::SetActive(&gameObject(), false);
  }
};

class UIControlTest : public vtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Input::Reset();
    root_ = &GameObject::Create("UIRoot");
    control_ = &root_->AddComponent<UIControl>();
    RunFrames(1);
  }
  void TearDown() override {
    Input::Reset();
    ScreenTest::TearDown();
  }
  // Escape held for one frame, as the back key of a phone.
  void PressEscape() {
    // The key is down for exactly one frame, because a held key would call the handler again in
    // each further frame. The released frame after it also counts towards the 0.3 s hold.
    Input::SetKey(KeyCode::Escape, true);
    RunFrames(1);
    Input::SetKey(KeyCode::Escape, false);
    RunFrames(1);
  }
  GameObject* root_ = nullptr;
  UIControl* control_ = nullptr;
};
}  // namespace

TEST_F(UIControlTest, EscapeWaitsThreeTenthsOfASecondAfterEveryOpenAndClose) {
  auto& main = MakeScreen<EscapeScreen>("UIMain", &root_->transform());
  auto& popup = MakeScreen<EscapeScreen>("UIExit", &root_->transform());
  control_->uiMain = &main.gameObject();
  control_->uiExit = &popup.gameObject();
  control_->createMain();
  // Lets the hold started by opening the main screen run out, so that only the popup's own hold is
  // measured next.
  RunSeconds(0.35f);
  control_->createExit();
  RunSeconds(0.2f);
  PressEscape();
  EXPECT_EQ(popup.escapes, 0) << "within 0.3 s of opening Escape does nothing";
  // The press above took two frames, so about 0.2 + 0.03 + 0.1 = 0.33 s have now passed since the
  // popup opened, just over the hold.
  RunSeconds(0.1f);
  PressEscape();
  EXPECT_EQ(popup.escapes, 1);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  // The popup closed during the previous press, only a frame or two ago, so this press falls into
  // the new hold and must not reach the main screen.
  PressEscape();
  EXPECT_EQ(main.escapes, 0) << "the screen below waits 0.3 s after the popup closed";
  RunSeconds(0.3f);
  PressEscape();
  EXPECT_EQ(main.escapes, 1);
  EXPECT_EQ(popup.escapes, 1);
}

TEST_F(UIControlTest, HeldEscapeRunsTheHandlerEveryFrameAndUnregisterPopsTheTop) {
  int first = 0, second = 0;
  control_->RegisterOnEscListener([&] { ++first; });
  // The second handler is registered 0.2 s into the hold of the first. At 0.35 s the first delayed
  // call is due and the second is not, since that one comes at 0.5 s.
  RunSeconds(0.2f);
  control_->RegisterOnEscListener([&] { ++second; });
  RunSeconds(0.15f);  // the first delayed call already makes the newest handler current
  Input::SetKey(KeyCode::Escape, true);
  RunFrames(5);
  Input::SetKey(KeyCode::Escape, false);
  EXPECT_EQ(first, 0);
  // Five frames with the key down give five calls, all to the newest handler; the one below it
  // stays silent.
  EXPECT_EQ(second, 5);
  control_->UnRegisterOnEscListener([] {});  // pops the top whatever is passed
  // Popping starts a hold as well, so the handler that is now on top answers only after 0.3 s.
  RunSeconds(0.31f);
  PressEscape();
  EXPECT_EQ(first, 1);
  control_->UnRegisterOnEscListener();
  control_->UnRegisterOnEscListener();  // an empty stack stays empty
  RunSeconds(0.31f);
  PressEscape();
  EXPECT_EQ(first, 1);
  // With the stack empty, no current handler may be left behind from the last screen.
  EXPECT_FALSE(control_->OnClickEscape);
}

TEST_F(UIControlTest, ReturnStackGivesBackTheLastPushedLiveScreen) {
  GameObject& box = GameObject::Create("UITreasureBox");
  GameObject& colour = GameObject::Create("UIColorUnLock");
  EXPECT_EQ(control_->PopStoragePopover(), nullptr);
  control_->PushStoragePopover(&box);
  control_->PushStoragePopover(&colour);
  EXPECT_EQ(control_->PopStoragePopover(), &colour);
  control_->PushStoragePopover(&colour);
  engine::DestroyImmediate(&colour);
  // The destroyed screen keeps its place in the stack, and the pop uses that place up. A null
  // result therefore does not prove that the stack is empty: the next pop still gives the box.
  EXPECT_EQ(control_->PopStoragePopover(), nullptr) << "a destroyed screen pops as none";
  EXPECT_EQ(control_->PopStoragePopover(), &box);
  EXPECT_EQ(control_->PopStoragePopover(), nullptr);
}

TEST_F(UIControlTest, MainOpensOnTheScreenOfTheLoadType) {
  struct Case {
    int loadType;
    bool mainShown, carShowShown, errorLogged;
  };
  engine::SceneManager::RegisterScene("ScreenTestMain", [] {});
  // Type 1 opens the main screen and type 2 the car show. Type 7 stands for a value that has no
  // screen: nothing opens and an error is logged.
  const Case cases[] = {{1, true, false, false}, {2, false, true, false}, {7, false, false, true}};
  for (const Case& c : cases) {
    // Each load type runs in both scenes, six runs in all. Outside "Main" nothing may open and no
    // error may be logged, whatever the type.
    for (const std::string& scene : {std::string("ScreenTestMain"), SceneLoadingManage::Main}) {
      if (scene == SceneLoadingManage::Main) engine::SceneManager::RegisterScene(SceneLoadingManage::Main, [] {});
      ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
      // The load type is static and is set before the control is created, because the control
      // chooses its screen in its first frame.
      UIControl::uiControlLoadType = static_cast<UIControlLoadType>(c.loadType);
      GameObject& root = GameObject::Create("UIRoot");
      auto& control = root.AddComponent<UIControl>();
      auto& main = MakeScreen("UIMain", &root.transform());
      auto& carShow = MakeScreen("UICarShow", &root.transform());
      // The screens have to be wired before that first frame runs, or the control would have
      // nothing to open.
      control.uiMain = &main.gameObject();
      control.uiCarShow = &carShow.gameObject();
      engine::Debug::Capture log;
      RunFrames(1);
      const bool inMain = scene == SceneLoadingManage::Main;
      EXPECT_EQ(main.gameObject().activeSelf(), inMain && c.mainShown) << c.loadType << " in " << scene;
      EXPECT_EQ(carShow.gameObject().activeSelf(), inMain && c.carShowShown) << c.loadType << " in " << scene;
      EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, inMain && c.errorLogged) << c.loadType << " in " << scene;
      EXPECT_EQ(static_cast<int>(UIControl::uiControlLoadType), c.loadType) << "the load type is kept";
    }
  }
}

TEST_F(UIControlTest, ClosingTwiceDoesNotTakeTheEscapeOfTheScreenBelow) {
  auto& main = MakeScreen<EscapeScreen>("UIMain", &root_->transform());
  auto& shop = MakeScreen<EscapeScreen>("UIShop", &root_->transform());
  auto& fade = AddEffect<UISpecialEffectAlpha>(shop, 0.5f);
  (void)fade;
  control_->uiMain = &main.gameObject();
  control_->uiShop = &shop.gameObject();
  control_->createMain();
  control_->createShop();
  control_->createShop();  // a second tap on the shop button while it opens
  // The fade lasts 0.5 s, so after 0.6 s the shop is fully open and both show hooks have run.
  RunSeconds(0.6f);
  SpecialEffectControl::SetActive(&shop.gameObject(), false);
  RunSeconds(0.2f);
  // Only 0.2 s of the 0.5 s fade have passed, so the shop is still hiding when the second close
  // arrives.
  SpecialEffectControl::SetActive(&shop.gameObject(), false);  // "close" tapped again while it hides
  RunSeconds(0.5f);
  // Each hook runs once although the shop was opened twice and closed twice.
  EXPECT_EQ(shop.Hooks(), (std::vector<std::string>{"ShowFront", "ShowBack", "HideFront", "HideBack"}));
  // Unregistering pops the top whatever is passed, so a second HideFront would have removed the
  // main screen's handler. One entry left means that it is still there.
  ASSERT_EQ(control_->stack_OnClickEscape.size(), 1u);
  PressEscape();
  EXPECT_EQ(main.escapes, 1) << "the main menu still answers Escape";
}
