// The screens' script commands: "print screens" lists the active screens in show order with
// their state, and "wait-effects" runs until no transition runs (or says which still do).
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "ui/ScreensScript.h"

namespace {
// Its object is called "ShopRoot", so "UIShop" in the printed list proves that the name comes from
// the behaviour's class.
class UIShop : public vtest::UITestScreen {};

class ScreensScriptTest : public vtest::ScreenTest {
 protected:
  // The dumped text is compared whole, so key order and spacing count as well as the values.
  static std::string Screens() { return screens_script::ScreensJson().dump(); }
};
}  // namespace

TEST_F(ScreensScriptTest, PrintScreensFollowsShowOrderAndTransitions) {
  // A screen without a screen behaviour goes by its object's name.
  engine::GameObject& main = engine::GameObject::Create("UIMain");
  main.AddComponent<SpecialEffectControl>();
  main.SetActive(false);
  auto& shop = MakeScreen<UIShop>("ShopRoot");
  // The sprite gives the fade a widget to work on. The 0.5 s keep the shop "showing" after the
  // call, while UIMain, with no transition, is "shown" at once.
  AddEffect<UISpecialEffectAlpha>(shop, 0.5f).gameObject().AddComponent<engine::Sprite>();
  EXPECT_EQ(Screens(), "[]");
  SpecialEffectControl::SetActive(&shop.gameObject(), true);
  SpecialEffectControl::SetActive(&main, true);
  // UIMain was created first but shown second, so its place after the shop follows show order, not
  // creation order.
  EXPECT_EQ(Screens(), R"([{"name": "UIShop", "state": "showing"}, {"name": "UIMain", "state": "shown"}])");

  engine::ScriptRunner runner;
  // No frames are run by the test itself: the command has to advance them until the fade is over.
  ASSERT_TRUE(runner.RunText("wait-effects")) << runner.Error();
  EXPECT_EQ(Screens(), R"([{"name": "UIShop", "state": "shown"}, {"name": "UIMain", "state": "shown"}])");
  SpecialEffectControl::SetActive(&shop.gameObject(), false);
  EXPECT_EQ(Screens(), R"([{"name": "UIShop", "state": "hiding"}, {"name": "UIMain", "state": "shown"}])");
  // The limit of 2 is longer than the 0.5 s fade, so the command succeeds, and the hidden shop
  // drops out of the list.
  ASSERT_TRUE(runner.RunText("wait-effects 2")) << runner.Error();
  EXPECT_EQ(Screens(), R"([{"name": "UIMain", "state": "shown"}])");
}

TEST_F(ScreensScriptTest, WaitEffectsNamesTheScreensStillRunningAtItsLimit) {
  auto& shop = MakeScreen<UIShop>("ShopRoot");
  // Five seconds of fade against a limit of 1 leave the shop still showing when the command gives
  // up.
  AddEffect<UISpecialEffectAlpha>(shop, 5.f);
  SpecialEffectControl::SetActive(&shop.gameObject(), true);
  engine::ScriptRunner runner;
  EXPECT_FALSE(runner.RunText("wait-effects 1"));
  EXPECT_NE(runner.Error().find("UIShop (showing)"), std::string::npos) << runner.Error();
  // An argument that is not a number is refused.
  EXPECT_FALSE(runner.RunText("wait-effects soon"));
}

TEST_F(ScreensScriptTest, LoadViaLoadingShowsTheBarUntilTheSceneIsIn) {
  engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
  engine::SceneManager::RegisterScene("ScriptTarget", [] { engine::GameObject::Create("Arrived"); });
  engine::ScriptRunner runner;
  // Neither an unregistered scene nor an unknown loading type is accepted.
  EXPECT_FALSE(runner.RunText("load-via-loading Atlantis"));
  EXPECT_FALSE(runner.RunText("load-via-loading ScriptTarget sideways"));
  // The first print catches the loading under way, with its target and type; the second comes
  // after the wait, when ScriptTarget has to be the active scene.
  ASSERT_TRUE(runner.RunText("load-via-loading ScriptTarget switch\nprint loading\nwait 6\nprint loading"))
      << runner.Error();
  const std::string printed = runner.PrintedText();
  EXPECT_NE(printed.find(R"("target": "ScriptTarget", "type": "switch")"), std::string::npos) << printed;
  EXPECT_NE(printed.find("loading: null"), std::string::npos) << "the loading scene is gone: " << printed;
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ScriptTarget");
}
