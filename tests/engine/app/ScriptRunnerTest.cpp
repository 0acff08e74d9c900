/*
 * Runs short text scripts through ScriptRunner and checks what they print, store and report.
 * Values are registered through static calls before the runner that prints them is built. Scripts
 * that must fail get a runner of their own, so an error left by one cannot satisfy the check of
 * another, and those checks look for a fragment of the message rather than its whole wording.
 */
#include <gtest/gtest.h>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Adds the input system that the key commands are tested with, and resets Input so that a test
// does not start from keys left by an earlier one.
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
  // The comment line and the commands other than print add nothing to the printed text. The wait
  // moves the clock from 0 to 1, and W reads true because its print stands between press and
  // release, one frame after the press.
  ASSERT_TRUE(runner.RunText("# drive a little\nwait 1\nprint time\npress W\nframes 1\nprint w\nrelease W\n"
                             "set-pref GOLDNUM int 40\n"))
      << runner.Error();
  EXPECT_EQ(runner.PrintedText(), "time: 1\nw: true\n");
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM"), 40);
}

TEST_F(ScriptRunnerTest, AValueThatTakesWordsPrintsUnderItsWholeLineAndRefusesWhatItCannotRead) {
  // The handler gets the words after the name, fills out and returns true, or fills e and returns
  // false. For "twice 4" it is handed the one word 4 and yields 2 * 4 = 8.
  ScriptRunner::RegisterValueWithArgs("twice", "print twice N",
                                      [](const ScriptRunner::Args& a, Json& out, std::string& e) {
                                        float n = 0;
                                        if (a.size() != 1 || !ScriptRunner::ParseNumber(a[0], n)) {
                                          // The comma expression stores the message first and then
                                          // yields false as the lambda's result.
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
  // The runner joins the handler's reason with the usage string given at registration.
  EXPECT_NE(bad.Error().find("wants one number (usage: print twice N)"), std::string::npos) << bad.Error();
  ScriptRunner plain;
  // Extra words after an unregistered name must still lead to the unknown-name message.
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

// A fault anywhere in the script is found before its first line runs, so a typo on the last
// line leaves the save as it was.
TEST_F(ScriptRunnerTest, AScriptWithAFaultAnywhereRunsNoLineAtAll) {
  const char* faults[] = {"fly 3", "print nothing-here", "wait 1e30"};
  for (const char* fault : faults) {
    ScriptRunner runner;
    EXPECT_FALSE(runner.RunText(std::string("set-pref GOLDNUM int 40\nwait 1\n") + fault + "\n")) << fault;
    EXPECT_NE(runner.Error().find("line 3:"), std::string::npos) << runner.Error();
    EXPECT_NE(runner.Error().find("nothing was run"), std::string::npos) << runner.Error();
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLDNUM")) << fault;
    EXPECT_EQ(Time::time(), 0.f) << fault;
  }
}

// Durations and frame counts that would overflow a conversion, never end or mean nothing
// are refused with a message instead of running.
TEST_F(ScriptRunnerTest, DurationsAndFrameCountsOutOfRangeAreRefused) {
  const char* refused[] = {"wait inf", "wait nan", "wait -1", "wait 1e30", "frames 1e30", "frames -2", "frames 2.5",
                           "hold W 1e30", "hold W inf"};
  for (const char* line : refused) {
    ScriptRunner runner;
    EXPECT_FALSE(runner.RunText(line)) << line;
    // The refusal names the allowed range, so one fragment serves wait, frames and hold alike.
    EXPECT_NE(runner.Error().find("from 0 to"), std::string::npos) << line << ": " << runner.Error();
  }
  // In-range values for the same three commands must pass, which shows that the refusals come from
  // the numbers and not from the commands.
  ScriptRunner fine;
  EXPECT_TRUE(fine.RunText("wait 0.5\nframes 3\nhold W 0.1\n")) << fine.Error();
}

// A folder and a missing file are told apart by their messages, and both make RunFile return
// false.
TEST_F(ScriptRunnerTest, AScriptPathThatIsNotARegularFileIsRefused) {
  ScriptRunner folder;
  EXPECT_FALSE(folder.RunFile(saveFolder_));
  EXPECT_NE(folder.Error().find("is not a regular file"), std::string::npos) << folder.Error();
  ScriptRunner missing;
  EXPECT_FALSE(missing.RunFile(saveFolder_ / "nothing.script"));
  EXPECT_NE(missing.Error().find("does not exist"), std::string::npos) << missing.Error();
}
