/*
 * Plays a two-line input script through ScriptRunner while a behaviour counts the frames in which
 * it sees the scripted key down.
 */
#include <gtest/gtest.h>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class InputScriptTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::AddSystem(std::make_shared<InputSystem>());
    Input::Reset();
  }
};
}  // namespace

TEST_F(InputScriptTest, HoldPressesForTheGivenTimeThenReleases) {
  struct KeyWatcher : Behaviour {
    int framesDown = 0;
    void Update() override { framesDown += Input::GetKey(KeyCode::W) ? 1 : 0; }
  };
  KeyWatcher& watcher = GameObject::Create("Watcher").AddComponent<KeyWatcher>();
  ScriptRunner runner;
  ASSERT_TRUE(runner.RunText("hold W 0.5\nwait 0.5"));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  // Half a second at 1/60 s per frame makes 30 frames; the wait then takes the clock on to 1 s.
  EXPECT_EQ(watcher.framesDown, 30);
  EXPECT_NEAR(Time::time(), 1.f, 1e-3f);
}

