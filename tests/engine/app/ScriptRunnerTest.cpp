#include <gtest/gtest.h>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class ScriptRunnerTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::AddSystem(std::make_shared<InputSystem>());
    Input::Reset();
  }
};
}  // namespace

TEST_F(ScriptRunnerTest, RunsCommandsInOrderAndPrintsNamedValues) {
  ScriptRunner::RegisterValue("time", [] { return Json(Time::time()); });
  ScriptRunner::RegisterValue("w", [] { return Json(Input::GetKey(KeyCode::W)); });
  ScriptRunner runner;
  ASSERT_TRUE(runner.RunText("# drive a little\nwait 1\nprint time\npress W\nframes 1\nprint w\nrelease W\n"
                             "set-pref GOLDNUM int 40\n"))
      << runner.Error();
  EXPECT_EQ(runner.PrintedText(), "time: 1\nw: true\n");
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM"), 40);
}

TEST_F(ScriptRunnerTest, AValueThatTakesWordsPrintsUnderItsWholeLineAndRefusesWhatItCannotRead) {
  ScriptRunner::RegisterValueWithArgs("twice", "print twice N",
                                      [](const ScriptRunner::Args& a, Json& out, std::string& e) {
                                        float n = 0;
                                        if (a.size() != 1 || !ScriptRunner::ParseNumber(a[0], n)) {
                                          return e = "wants one number", false;
                                        }
                                        out = Json(2.f * n);
                                        return true;
                                      });
  ScriptRunner runner;
  ASSERT_TRUE(runner.RunText("print twice 4")) << runner.Error();
  EXPECT_EQ(runner.PrintedText(), "twice 4: 8\n");
  ScriptRunner bad;
  EXPECT_FALSE(bad.RunText("print twice four"));
  EXPECT_NE(bad.Error().find("wants one number (usage: print twice N)"), std::string::npos) << bad.Error();
  ScriptRunner plain;
  EXPECT_FALSE(plain.RunText("print nothing-here with words"));
  EXPECT_NE(plain.Error().find("no value named nothing-here"), std::string::npos) << plain.Error();
}

TEST_F(ScriptRunnerTest, ReportsTheLineOfABadCommand) {
  const char* cases[][2] = {{"wait 1\nfly 3\n", "line 2: unknown command \"fly\""},
                            {"press Banana", "unknown key \"Banana\""},
                            {"wait soon", "not a duration"},
                            {"set-pref K int x", "not an int"},
                            {"print nothing-here", "no value named"}};
  for (auto& c : cases) {
    ScriptRunner runner;
    EXPECT_FALSE(runner.RunText(c[0])) << c[0];
    EXPECT_NE(runner.Error().find(c[1]), std::string::npos) << runner.Error();
  }
}
